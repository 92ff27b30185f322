#pragma once
// Fixed conditions that the ledger's processes put on the entry files.
// A check mark is "*" when set and counts as not set when empty, a single
// blank or missing.

#include "data/Condiciones.h"

// Entries and lines of the ordinary accounting: not marked for the 'D'
// accounting.
inline constexpr TTextoSQL CondicionSinDoble = "(DOB='' OR DOB=' ' OR DOB IS NULL)"_sql;

// Entry lines not yet matched.
inline constexpr TTextoSQL CondicionNoPunteado = "(PUN='' OR PUN=' ' OR PUN IS NULL)"_sql;
