#pragma once
// A bound control filled with a column's value as the record bar reads it:
// texts with their change checks off, integers zero-padded with Ceros and
// empty for 0 or null, numbers 0 for null, look-up fields with their own
// assignment event, memos and the other kinds with the text.

#include <QVariant>

class TControlDatos;

void RellenarControl(TControlDatos* Control, const QVariant& Valor);
