/*
 * Passes scripts, queries and resets on to the single network object behind N::Get(), and keeps no
 * state of its own. Outcomes and event lists are taken by value and moved along. Queries by name
 * filter a list fetched from the network, so they cost a copy of its records at each call.
 */
#pragma once
// AdControl's calls, for the one Control.cpp of each network that instantiates it (`template class`).
#include "common/AdControl.h"
#include "common/Records.h"

namespace sdk {

template <class N, class F, class L, class E, class C>
void AdControl<N, F, L, E, C>::QueueLoad(F format, L outcome) {
    N::Get().QueueLoad(format, std::move(outcome));
}

template <class N, class F, class L, class E, class C>
void AdControl<N, F, L, E, C>::QueueShow(F format, std::vector<E> events) {
    N::Get().QueueShow(format, std::move(events));
}

template <class N, class F, class L, class E, class C>
bool AdControl<N, F, L, E, C>::Send(F format, std::vector<E> events) {
    return N::Get().Send(format, std::move(events));
}

template <class N, class F, class L, class E, class C>
void AdControl<N, F, L, E, C>::HoldInitialization() {
    N::Get().HoldInitialization();
}

template <class N, class F, class L, class E, class C>
void AdControl<N, F, L, E, C>::ReleaseInitialization() {
    N::Get().ReleaseInitialization();
}

template <class N, class F, class L, class E, class C>
std::vector<C> AdControl<N, F, L, E, C>::calls() {
    return N::Get().calls();
}

template <class N, class F, class L, class E, class C>
std::vector<C> AdControl<N, F, L, E, C>::calls(std::string_view name) {
    return Named(calls(), name);
}

// Counts only what the network still keeps: with records trimmed by Keep, 10001 matching calls
// count as 10000.
template <class N, class F, class L, class E, class C>
int AdControl<N, F, L, E, C>::Count(std::string_view name) {
    return static_cast<int>(calls(name).size());
}

// With AdNetwork's CallbackThread the id is empty before the first posted callback and again after
// a stop.
template <class N, class F, class L, class E, class C>
std::thread::id AdControl<N, F, L, E, C>::callbackThread() {
    return N::Get().callbackThread();
}

template <class N, class F, class L, class E, class C>
void AdControl<N, F, L, E, C>::Reset() {
    N::Get().Reset();
}

}  // namespace sdk
