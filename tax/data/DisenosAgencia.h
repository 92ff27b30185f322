#pragma once
// Every record design of the program's files for the tax agency, with the
// length each one states, so that one check walks them all.

#include <vector>

struct TDiseno;

std::vector<const TDiseno*> DisenosRegistrados();
