#pragma once
// The caches of states, assignments and provenances: a code and a label
// pair each, maintained by the reference list editors, which append what
// they add and delete through the cache.

#include "reflists/code_cache.h"

// Positions the table on the code and deletes that row; a failure of either is ignored.
void DeleteTableRow(TTable& table, int code);

template <typename Item>
class TLabelList : public TCodeCache<Item> {
public:
    // Appends the values as given (no trimming, no check of the code) and returns the new item.
    Item* AddItem(int code, const QString& lib_fr, const QString& lib_ar)
    {
        auto item = std::make_unique<Item>();
        item->code = code;
        item->lib_fr = lib_fr;
        item->lib_ar = lib_ar;
        return this->Append(std::move(item));
    }

    // Deletes the row of the first item with the code from the table, then
    // the item; false, touching nothing, when no item has the code. Objects
    // and filters still using the code are left as they are.
    bool DeleteCode(int code)
    {
        if (!this->FindCode(code)) return false;
        DeleteTableRow(m_table, code);
        return this->RemoveFirst(code);
    }

protected:
    TLabelList(const TReferenceSource& source, const QString& loadSql, TTable& table)
        : TCodeCache<Item>(source, loadSql), m_table(table)
    {
    }

private:
    TTable& m_table;
};

class TListEtat final : public TLabelList<TEtat> {
public:
    explicit TListEtat(const TReferenceSource& source);
};

class TListAffectation final : public TLabelList<TAffectation> {
public:
    explicit TListAffectation(const TReferenceSource& source);
};

class TListProvenance final : public TLabelList<TProvenance> {
public:
    explicit TListProvenance(const TReferenceSource& source);
};
