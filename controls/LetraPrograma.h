#pragma once
// The program's font: the screens' sizes and places are drawn for
// "MS Sans Serif" at 8 points; where that font is not installed, Liberation
// Sans (metric-compatible with Arial, close to it in width) stands in, not
// the system's default sans serif, which is wider and would cut titles.

#include <QFont>

QFont LetraPrograma();
