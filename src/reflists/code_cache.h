#pragma once
// What the four reference caches share: the rows of one small table, read
// once from the dossier and kept in memory in list order (load order,
// then items appended since). The cache owns its items; pointers it hands
// out stay valid until the item is deleted or the cache is destroyed.

#include "common/ignored_error.h"
#include "data/query.h"
#include "data/table.h"
#include "reflists/join_libelles.h"
#include "reflists/list_entry.h"
#include "reflists/reference_items.h"
#include "reflists/reference_source.h"

#include <QHash>

#include <memory>
#include <vector>

template <typename Item>
class TCodeCache {
public:
    TCodeCache(const TCodeCache&) = delete;
    TCodeCache& operator=(const TCodeCache&) = delete;
    virtual ~TCodeCache() = default;

    int Count() const { return int(m_items.size()); }

    // The item at a position of the list; none out of range.
    Item* GetItem(int index) const
    {
        return index >= 0 && index < Count() ? m_items[size_t(index)].get() : nullptr;
    }

    // The first item, in list order, with that code; none when there is none.
    Item* FindCode(int code) const { return m_first.value(code, nullptr); }

    // "." stands for the dossier's language; then "*" gives both labels
    // joined, "AR" the Arabic one, anything else the French one. A code that
    // is not cached gives an empty text.
    QString GetLibelle(int code, QString selector) const
    {
        const Item* item = FindCode(code);
        if (!item) return QString();
        selector.replace(u'.', m_source.Langue);
        if (selector == u"*") return JoinLibelles(item->lib_fr, item->lib_ar);
        return selector == u"AR" ? item->lib_ar : item->lib_fr;
    }

    // Every item in list order, with its joined labels.
    QList<TListEntry> Entries() const
    {
        return EntriesWhere([](const Item&) { return true; });
    }

    // Replaces the strings with one "0012-LABEL" line per item.
    void FillList(QStringList& strings) const { strings = CodeLines(Entries()); }

protected:
    // When the statement cannot be run the cache stays empty; a row that
    // cannot be read ends the load with the items read before it.
    TCodeCache(const TReferenceSource& source, const QString& loadSql) : m_source(source) { Load(loadSql); }

    template <typename Keep>
    QList<TListEntry> EntriesWhere(Keep keep) const
    {
        QList<TListEntry> entries;
        for (const auto& item : m_items)
            if (keep(*item)) entries.append({item->Code(), JoinLibelles(item->lib_fr, item->lib_ar)});
        return entries;
    }

    Item* Append(std::unique_ptr<Item> item)
    {
        Item* added = item.get();
        // A code already cached keeps pointing at its first item.
        if (!m_first.contains(added->Code())) m_first.insert(added->Code(), added);
        m_items.push_back(std::move(item));
        return added;
    }

    // Removes and frees the first item with the code; false when there is none.
    bool RemoveFirst(int code)
    {
        Item* first = FindCode(code);
        if (!first) return false;
        std::erase_if(m_items, [first](const auto& item) { return item.get() == first; });
        m_first.remove(code);
        for (const auto& item : m_items)
            if (item->Code() == code) {
                m_first.insert(code, item.get());
                break;
            }
        return true;
    }

    TReferenceSource m_source;

private:
    void Load(const QString& sql)
    {
        auto query = OpenQuery(m_source.Database, sql);
        if (!query) return;
        try {
            for (query->First(); !query->Eof(); query->Next()) {
                auto item = std::make_unique<Item>();
                ReadRow(*query, *item);
                Append(std::move(item));
            }
        } catch (const SqlError& e) {
            IgnoreError(e, TOLVANE_WHERE);
        }
        FreeQuery(query);
    }

    std::vector<std::unique_ptr<Item>> m_items;
    QHash<int, Item*> m_first;  // code → first item with it, so lookups by code cost no scan
};
