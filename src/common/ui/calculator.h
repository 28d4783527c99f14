#pragma once
// Starts the desktop's calculator: the first of gnome-calculator, galculator,
// kcalc and xcalc found on the search path; nothing when there is none.
void RunCalculator();
