#pragma once
// The print operations: each makes a report container, opens the rows of
// one report and starts its generation. What they return is what a preview
// shows while generation goes on: the pages, and the generator that adds
// the next ones slice by slice. No row at all is said with the "NEANT"
// message and gives no report to show.

#include "reports/fprn.h"
#include "reports/page_set.h"
#include "reports/report_generator.h"

#include <memory>

class TUserFilter;

// One print under way. The members are destroyed in reverse order: the
// generator before the pages and the container it reads.
struct TReportRun {
    std::unique_ptr<TFprn> fprn;
    TReportDefinition* report = nullptr;
    std::unique_ptr<TPageSet> pages;
    std::unique_ptr<TReportGenerator> generator;

    // Lays out the pages not generated yet.
    void GenerateAll() { generator->GenerateAll(); }
};

// The message, caption and text of a print that finds no row.
inline const QString kNothingToPrint = QStringLiteral("Aucun objet n'a été affecté à ce service !   ");
inline const QString kNothingToPrintCaption = QStringLiteral("NEANT");

// The rows of the report's query are opened and the generation started
// (no page laid out yet). Null, after the "NEANT" message, when the query
// gives no row; null, after the engine's message, when it is refused.
std::unique_ptr<TReportRun> StartReport(std::unique_ptr<TFprn> fprn, const QString& reportName, const QString& sql);

// The query of the general register: every object the filter lets through,
// by inventory number.
QString RegistreSql(const TUserFilter& printFilter);
QString ListeObjetsSql(int codeEtat);

// The general register of the objects the print filter lets through.
std::unique_ptr<TReportRun> ImprimerRegistre(const TPrintInput& input, const TUserFilter& printFilter);
// The objects in one state, titled with the state's label.
std::unique_ptr<TReportRun> ImprimerListeObjets(const TPrintInput& input, int codeEtat);
