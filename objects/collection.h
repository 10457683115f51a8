/* The two kinds of collection of the chart's automation tree.
 *
 * A dynamic collection keeps a list of heap items, one reference each;
 * `Add` (with the arguments its class defines) makes an item and hands it
 * to AppendItem, which binds it with the collection as parent.  Removing an
 * item unbinds it and its children (a client that still holds it keeps a
 * detached object, whose members that need the chart raise
 * tqErrorNotConnected) and releases the list's reference.  RemoveAll keeps
 * the control batched meanwhile, so the chart is redrawn once.
 *
 * A fixed collection serves a set of items embedded in its class (the
 * three axes, the one chart group); it has no Add and no Remove.
 *
 * Both find an item by a VARIANT key: a 1-based position (VT_I2, VT_I4,
 * also by reference), a name compared without regard to case with the
 * names the class gives its items (VT_BSTR), or the item itself
 * (VT_DISPATCH).  A key that finds nothing raises tqErrorNoSuchItem (7);
 * an unusable key raises tqErrorInvalidValue (4) in classes that ask for
 * it and otherwise finds nothing.
 *
 * Persistence: the item count is exchanged under a name of the class's and
 * checked, while loading, against the collection's limit before anything is
 * made; then each item exchanges its own properties.
 */
#ifndef ORV_OBJECTS_COLLECTION_H
#define ORV_OBJECTS_COLLECTION_H

#include <string>
#include <vector>

#include "control/argconv.h"
#include "control/orvcmdtarget.h"

/* The most items a stored dynamic collection may hold. */
#define ORV_COLLECTION_MAX_ITEMS 10000

/* Exchanges an item count under `name` (saving writes `count`); a loaded
 * count outside [min, max] raises tqErrorOutOfRange (2). */
long OrvExchangeCount(COrvCmdTarget* owner, CPropExchange* px, const wchar_t* name, long count, long min, long max);
/* Each item not at its defaults as an element yielded by a property get
 * of "Item" with its 1-based position on the current element. */
void OrvWriteNamedItemsAt(COrvWriterContext& tree, const COrvObjectList& items);

/* Unbinds an object and the children it binds. */
void OrvDetachObject(COrvCmdTarget* object);

class COrvCollectionBase : public COrvCmdTarget {
public:
    long GetCount() const { return (long)m_items.size(); }
    COrvCmdTarget* ItemAt(long position) const;

    /* The position of the item a key names, or -1. */
    int FindItem(const VARIANT* key);
    /* The item's IDispatch with a reference added; tqErrorNoSuchItem (7)
     * when the key names none. */
    IDispatch* GetItem(const VARIANT* key);
    /* A variant enumerator over the items in list order (the caller owns
     * the one reference). */
    IUnknown* GetNewEnum();

protected:
    /* The names that string keys are compared with, in list order; the
     * base has none. */
    virtual std::vector<std::string> ItemNames() { return {}; }
    /* What an item that is not found gives; the base raises
     * tqErrorNoSuchItem. */
    virtual IDispatch* ItemNotFound(const VARIANT* key);

    /* Whether an unusable key raises tqErrorInvalidValue. */
    bool m_raiseKeyErrors = false;
    COrvObjectList m_items;
};

class COrvDynamicCollection : public COrvCollectionBase {
public:
    ~COrvDynamicCollection() override;

    /* Binds a new item (its creator's reference passes to the list),
     * appends it and returns its IDispatch with a reference added. */
    IDispatch* AppendItem(COrvCmdTarget* item);
    /* tqErrorNoSuchItem (7) when the key names no item. */
    void Remove(const VARIANT* key);
    void RemoveAt(long position);
    void RemoveAll();

    BOOL IsDefault() override { return m_items.empty(); }

    /* Saving: the count under `countName`, then each item.  Loading: the
     * count read and checked against `max` (a refused count leaves the
     * items as they were), every item removed, that many items made with
     * CreateItem and loaded, then IncUpdateCount. */
    void ExchangeItems(CPropExchange* px, const wchar_t* countName, long max = ORV_COLLECTION_MAX_ITEMS);
    /* Each item as an element yielded by a call of "Add" on the current
     * element. */
    void WriteNamedItems(COrvWriterContext& tree);

protected:
    /* A new unbound item as Add makes it, for loading. */
    virtual COrvCmdTarget* CreateItem() = 0;
    /* Undoes in the engine what the item stands for (before it is
     * unbound); the base does nothing. */
    virtual void OnRemoveItem(COrvCmdTarget* item) { (void)item; }
};

class COrvFixedCollection : public COrvCollectionBase {
public:
    /* The embedded items, in order (the collection holds no reference). */
    void SetFixedItems(std::initializer_list<COrvCmdTarget*> items) { m_items.assign(items.begin(), items.end()); }

    /* TRUE when every item is at its defaults. */
    BOOL IsDefault() override;
    /* The count under `countName` (loading: it must be the set's size),
     * then each item. */
    void ExchangeItems(CPropExchange* px, const wchar_t* countName);
    /* Each item not at its defaults as an element yielded by a property get
     * of "Item" with its 1-based position. */
    void WriteNamedItems(COrvWriterContext& tree);
};

#endif
