// The map from handles to the framework objects that stand for them.
//
// A permanent entry belongs to an object the program or framework made and
// attached; the map never frees it. A temporary entry is made on demand by
// FromHandle for a handle that has no permanent object; the map owns it and
// frees it in DeleteTemp, after letting go of the handle so that the
// object's destructor leaves the handle alone.
//
// Every message of a framework window looks its object up here, so a lookup
// is two array reads: handles are 16 bits, kept in pages of 256 slots made
// as handles of their range appear.
#pragma once

#include "platform/os/types.h"

#include <array>
#include <memory>

template <class T, auto Member> class CHandleMap {
public:
    T* LookupPermanent(HANDLE h) const { return m_permanent.at(h); }

    T* LookupTemporary(HANDLE h) const { return m_temporary.at(h).get(); }

    T* FromHandle(HANDLE h) {
        if (!h)
            return nullptr;
        if (T* object = LookupPermanent(h))
            return object;
        if (T* object = LookupTemporary(h))
            return object;
        auto object = std::make_unique<T>();
        object.get()->*Member = h;
        T* result = object.get();
        m_temporary.set(h, std::move(object));
        return result;
    }

    // A temporary stand-in for the handle stays until DeleteTemp: a caller may
    // still hold it, and FromHandle answers the permanent object first.
    void SetPermanent(HANDLE h, T* object) { m_permanent.set(h, object); }

    void RemovePermanent(HANDLE h) { m_permanent.set(h, nullptr); }

    // Removes the entry only when it is the given object's, so that letting go
    // of one of two objects on a shared handle leaves the other's entry alone.
    template <class U> void RemovePermanentOf(HANDLE h, const U* object) {
        if (m_permanent.at(h) == object)
            m_permanent.set(h, nullptr);
    }

    void DeleteTemp() {
        // Destructors of the objects may make new temporary objects: they go
        // into the emptied map and live until the next DeleteTemp.
        Slots<std::unique_ptr<T>> temporary = std::move(m_temporary);
        m_temporary = {};
        temporary.forEach([](HANDLE, const std::unique_ptr<T>& object) { object.get()->*Member = 0; });
    }

    // Forgets every entry, at the end of a run. The permanent objects that
    // outlive it let go of their handles, so that their destructors leave
    // alone what a later run may have been given.
    void Reset() {
        DeleteTemp();
        m_permanent.forEach([](HANDLE, T* object) { object->*Member = 0; });
        m_permanent = {};
    }

    template <class F> void ForEachPermanent(F&& visit) const { m_permanent.forEach(visit); }

    size_t PermanentCount() const { return m_permanent.count(); }
    size_t TemporaryCount() const { return m_temporary.count(); }

private:
    // A value per 16-bit handle; an empty value (nullptr) is no entry.
    template <class V> class Slots {
    public:
        const V& at(HANDLE h) const {
            const Page* page = m_pages[h >> 8].get();
            return page ? (*page)[h & 0xFF] : kEmpty;
        }

        void set(HANDLE h, V value) {
            std::unique_ptr<Page>& page = m_pages[h >> 8];
            if (!page) {
                if (!value)
                    return;
                page = std::make_unique<Page>();
            }
            V& slot = (*page)[h & 0xFF];
            m_count += (value ? 1 : 0) - (slot ? 1 : 0);
            slot = std::move(value);
        }

        template <class F> void forEach(F&& visit) const {
            for (size_t high = 0; high < m_pages.size(); ++high) {
                if (const Page* page = m_pages[high].get()) {
                    for (size_t low = 0; low < page->size(); ++low) {
                        if ((*page)[low])
                            visit((HANDLE)(high << 8 | low), (*page)[low]);
                    }
                }
            }
        }

        size_t count() const { return m_count; }

    private:
        using Page = std::array<V, 256>;
        static inline const V kEmpty{};
        std::array<std::unique_ptr<Page>, 256> m_pages;
        size_t m_count = 0;
    };

    Slots<T*> m_permanent;
    Slots<std::unique_ptr<T>> m_temporary;
};
