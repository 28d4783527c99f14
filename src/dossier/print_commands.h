#pragma once
// The print operations on the open dossier: its caches, its organisation,
// its language and its print filter.

#include "reports/print_operations.h"

class Tfdb;

TPrintInput PrintInputOf(Tfdb& db);
// The general register of the objects the print filter lets through.
std::unique_ptr<TReportRun> ImprimerRegistre(Tfdb& db);
std::unique_ptr<TReportRun> ImprimerListeObjets(Tfdb& db, int codeEtat);
// "Imprimer Filtre": the register's current filter becomes the print
// filter, then the general register is printed with it.
std::unique_ptr<TReportRun> ImprimerFiltre(Tfdb& db);
