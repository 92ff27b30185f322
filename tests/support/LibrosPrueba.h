#pragma once
// The official books of 2014 written to the accounts' PDF folder, as the
// book tests run them: not on paper, the folder emptied first; and the
// entries of 2014 they post.

#include <QDir>
#include <QString>
#include <QStringList>

#include "accounting/Asientos.h"
#include "filing/data/EmisionCuentas.h"
#include "filing/data/PaginasLibros.h"

inline void PrepararLibros2014(TPaginasLibros& L) {
  L.Periodo = QStringLiteral("2014");
  L.AnoInicio = 2014;
  L.Papel = false;
  TEmisionCuentas e;
  PrepararRutasCuentas(e);
  L.RutaPDF = e.RutaPDF;
  QDir(L.RutaPDF).removeRecursively();
  QDir().mkpath(L.RutaPDF);
}

// An entry of 2014 in series Serie, code Cod, of kind Tipo, with its D mark
// and its stored number Asi, and its two lines: the bank (57200001) in the
// debit against the sales (70000000), each with Texto.
inline void AsientoLibros2014(const char* Serie, int Cod, int Fecha, int Tipo, const char* Dob, int Asi,
                              const char* Texto, double Importe) {
  const QStringList clave = {QStringLiteral("2014"), QString::fromUtf8(Serie), QString::number(Cod)};
  TValoresAsiento()
      .Entero("FEC", Fecha)
      .Entero("ASITIP", Tipo)
      .Texto("DOB", QString::fromUtf8(Dob))
      .Entero("ASI", Asi)
      .GrabarConClave(6, clave);
  for (int lin = 1; lin <= 2; ++lin)
    TValoresAsiento()
        .Entero("FEC", Fecha)
        .Texto("CTA", lin == 1 ? QStringLiteral("57200001") : QStringLiteral("70000000"))
        .Texto("DES", QString::fromUtf8(Texto))
        .Importe(lin == 1 ? "DEB" : "HAB", Importe)
        .Entero("ASITIP", Tipo)
        .Texto("DOB", QString::fromUtf8(Dob))
        .Entero("ASI", Asi)
        .GrabarConClave(7, clave + QStringList{QString::number(lin)});
}
