#pragma once
// The payment remittance of the whole-program tests of screen 146: the
// company's bank, supplier, invoice and pending payments, the records a
// save writes, and the header typed on the screen.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LocalizarRegistros.h"
#include "ledger/banking/P146.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace remesas_pagos {

inline QString Cuenta(const char* s) { return ExpandirCuenta(QString::fromLatin1(s), ParametrosActual().DigitosPlan); }

// On the company's open period 2024: the automatic series, the payment bank, the supplier
// with its bank account and address, invoice F-2024/015 and its pending
// payment of 1.234,56 due on 31/03/2024 (or the payments Importes, one a
// line); the company's tax id.
inline void Preparar(const QList<double>& Importes = {1234.56}) {
  ParametrosActual().CIF = QStringLiteral("B-12.345.674");
  if (!LocalizarRegistro(4, QStringLiteral("AUT")))
    InsertarRegistroConCampos(4, {QStringLiteral("AUT")}, {"NOM"}, {QStringLiteral("Automática")});
  const QString banco = Cuenta("5721");
  InsertarRegistroConCampos(415, {banco}, {"NOM", "GRU", "SUB", "CTA", "TIP", "CCC", "NIF"},
                            {QStringLiteral("Banco de pagos"), 5, 57, 572, 4,
                             QStringLiteral("ES9121000418450200051332"), QStringLiteral("B12345674")});
  const QString prov = Cuenta("4001");
  InsertarRegistroConCampos(415, {prov}, {"NOM", "GRU", "SUB", "CTA", "TIP", "CCC", "NIF", "DIR", "POS", "POB", "PRO"},
                            {QStringLiteral("Suministros Ñandú, S.A."), 4, 40, 400, 2,
                             QStringLiteral("ES7000491500010512345678"), QStringLiteral("A11111119"),
                             QStringLiteral("Av. Diagonal 100"), 8001, QStringLiteral("Barcelona"),
                             QStringLiteral("Barcelona")});
  InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("15")},
                            {"FEC", "FAC", "FECFAC"}, {20240301, QStringLiteral("F-2024/015"), 20240301});
  for (int i = 0; i < Importes.size(); ++i)
    InsertarRegistroConCampos(27,
                              {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("15"), QString::number(i + 1)},
                              {"TIP", "CLIPRO", "VEN", "IMP", "FEC", "FAC"},
                              {2, prov, 20240331, Importes[i], 20240301, QStringLiteral("F-2024/015")});
}

// "CON|CONTA|VAL|NREM|SERCON" of the pending payment.
inline QString Marcas() {
  if (!LocalizarRegistro4Claves(27, QStringLiteral("2024"), QStringLiteral("A"), 15, 1)) return QStringLiteral("?");
  QStringList r;
  for (const char* c : {"CON", "CONTA", "VAL", "NREM", "SERCON"}) r << ColumnaPrograma(27, c);
  return r.join('|');
}

// The header of a remittance as "FEC|CODENT|TOT|REC|NOR|FECCAR|SERCON", or "".
inline QString Cabecera(int Numero) {
  if (!LocalizarRegistro(73, Numero)) return QString();
  QStringList r;
  for (const char* c : {"FEC", "CODENT", "TOT", "REC", "NOR", "FECCAR", "SERCON"}) r << ColumnaPrograma(73, c);
  return r.join('|');
}

// Types Texto into a field and leaves it, as the user does.
inline void Escribir(TCampoTitulado* Campo, const QString& Texto) {
  Campo->Foco();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

// The remittance of the worked example typed on the screen: date, bank,
// standard 4 (SEPA XML), charge date and the posting series.
inline void Cabecera146(TF146* f) {
  f->Fecha->setVf(20240315);
  Escribir(f->CuentadeBanco, Cuenta("5721"));
  f->Norma->setValor(4);
  f->NormaSalida();
  f->FechaCargo->setVf(20240320);
  Escribir(f->SerieConta, QStringLiteral("AUT"));
}

inline void Tecla(TF146* f, Qt::Key k) {
  f->Total->setFocus();
  f->CuentadeBanco->Foco();
  Teclado::Pulsar(k);
  QCoreApplication::processEvents();
}

// Screen 146 opened from the ribbon; when it does not open, the test fails,
// the program is closed and nullptr is answered.
inline TF146* AbrirRemesas(TF00& Principal) {
  Principal.Cinta()->ClickenOpcion(146);
  auto* f = qobject_cast<TF146*>(Principal.Pantalla(146));
  if (!f) {
    ADD_FAILURE() << "screen 146 did not open";
    Principal.close();
  }
  return f;
}

// Remittance 7 of the payments of 2.420,00 and 550,00, its header typed
// and its payments loaded with F5, on screen 146 opened from the ribbon;
// nullptr, as AbrirRemesas, when the screen does not open.
inline TF146* RemesaDeDosPagos(TF00& Principal) {
  Preparar({2420.0, 550.0});
  TF146* f = AbrirRemesas(Principal);
  if (!f) return nullptr;
  Escribir(f->Remesa, QStringLiteral("7"));
  Cabecera146(f);
  Tecla(f, Qt::Key_F5);
  return f;
}

// The screen closed with nothing more saved.
inline void CerrarSinGrabar(TF146* f) {
  f->Barra1->setHayModificacion(false);
  f->close();
  QCoreApplication::processEvents();
}

}  // namespace remesas_pagos
