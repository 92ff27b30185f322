#pragma once
// The cooperatives that paid returns in the previous period (file 124),
// carried into the period now chosen on the cooperatives' deduction annex.

#include <QString>
#include <QStringList>
#include <functional>

// The percentage of a kind of cooperative: 5 for kind 1, 10 for kind 2, 0
// for another (it then keeps what it holds).
double PorcentajeCooperativa(int Tipo);

// The lines of Anterior copied into Periodo (tax id, name, kind and the
// kind's percentage; no returns, no deduction) where Periodo has no line
// with that number: a line already there keeps what it holds. One
// transaction: an engine error leaves Periodo as it was and reaches the
// caller as ErrorBaseDatos. Returns the numbers of the lines written, in
// order. AlEscribir (tests) runs after each line is written.
QStringList TraspasarCooperativas200(const QString& Anterior, const QString& Periodo,
                                     const std::function<void()>& AlEscribir = {});
