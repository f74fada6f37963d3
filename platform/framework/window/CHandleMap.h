// The map from handles to the framework objects that stand for them.
//
// A permanent entry belongs to an object the program or framework made and
// attached; the map never frees it. A temporary entry is made on demand by
// FromHandle for a handle that has no permanent object; the map owns it and
// frees it in DeleteTemp, after letting go of the handle so that the
// object's destructor leaves the handle alone.
#pragma once

#include "platform/os/types.h"

#include <memory>
#include <unordered_map>

template <class T, auto Member> class CHandleMap {
public:
    T* LookupPermanent(HANDLE h) const {
        auto found = m_permanent.find(h);
        return found == m_permanent.end() ? nullptr : found->second;
    }

    T* LookupTemporary(HANDLE h) const {
        auto found = m_temporary.find(h);
        return found == m_temporary.end() ? nullptr : found->second.get();
    }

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
        m_temporary.emplace(h, std::move(object));
        return result;
    }

    // A temporary stand-in for the handle stays until DeleteTemp: a caller may
    // still hold it, and FromHandle answers the permanent object first.
    void SetPermanent(HANDLE h, T* object) { m_permanent[h] = object; }

    void RemovePermanent(HANDLE h) { m_permanent.erase(h); }

    // Removes the entry only when it is the given object's, so that letting go
    // of one of two objects on a shared handle leaves the other's entry alone.
    template <class U> void RemovePermanentOf(HANDLE h, const U* object) {
        auto found = m_permanent.find(h);
        if (found != m_permanent.end() && found->second == object)
            m_permanent.erase(found);
    }

    void DeleteTemp() {
        auto temporary = std::move(m_temporary);
        m_temporary.clear();
        for (auto& [h, object] : temporary)
            object.get()->*Member = 0;
        temporary.clear();
    }

    // Forgets every entry, at the end of a run. The permanent objects that
    // outlive it let go of their handles, so that their destructors leave
    // alone what a later run may have been given.
    void Reset() {
        DeleteTemp();
        for (auto& [h, object] : m_permanent)
            object->*Member = 0;
        m_permanent.clear();
    }

    template <class F> void ForEachPermanent(F&& visit) const {
        for (const auto& [h, object] : m_permanent)
            visit(h, object);
    }

    size_t PermanentCount() const { return m_permanent.size(); }
    size_t TemporaryCount() const { return m_temporary.size(); }

private:
    std::unordered_map<HANDLE, T*> m_permanent;
    std::unordered_map<HANDLE, std::unique_ptr<T>> m_temporary;
};
