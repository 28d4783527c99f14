#pragma once
// The general register and the list of the objects in one state: one row
// per object in inventory-number order, under bilingual column headings,
// French and Arabic (mirrored, texts right-aligned), A4 landscape.

#include <QString>

class TFprn;

namespace register_reports {
inline const QString kRegistreFr = QStringLiteral("QRep_registre_inventaire_general_fr");
inline const QString kRegistreAr = QStringLiteral("QRep_registre_inventaire_general_ar");
inline const QString kListeObjetsFr = QStringLiteral("QRep_liste_des_objets_fr");
inline const QString kListeObjetsAr = QStringLiteral("QRep_liste_des_objets_ar");
// The French register's Arabic title, printed beside the French one.
inline const QString kTitleBeside = QStringLiteral("titre_ar");
inline constexpr double kColumnHeaderHeight = 11;
inline constexpr double kRowHeight = 5;
}  // namespace register_reports

void AddRegisterReports(TFprn& fprn);

// The list's title for a state, set at print time.
QString ListeObjetsTitle(const TFprn& fprn, int codeEtat);
