// "Generación de remesas de pagos" (screen 146) from the menu, offscreen on
// the local engine, worked by the keyboard: a bank standard chosen in its
// open list shows "Fecha Cargo" and the Tab that follows goes to it; the
// date typed next is the one the saved remittance carries. An output that cannot be made (F7
// with no printer on the machine, F8 with no folder for the file) says why
// and leaves the form as it was.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

#include "accounting/RemesasPagos.h"
#include "controls/Iban.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"

#include "RemesasPagosPrueba.h"

namespace {

using namespace remesas_pagos;

// The field of the screen that holds the focus, by its name; "" for none.
QString CampoConFoco(TF146* f) {
  QWidget* w = Teclado::Foco();
  for (TCampoTitulado* c : std::initializer_list<TCampoTitulado*>{
           f->Remesa, f->Fecha, f->CuentadeBanco, f->Iban1, f->Norma, f->FechaCargo, f->EjercicioConta,
           f->DocumentoConta, f->SerieConta})
    if (w && c->isAncestorOf(w)) return c->objectName();
  return QString();
}

// A standard that shows "Fecha Cargo", chosen in the open list of "Norma
// Bancaria": the list opened with a key, the Down key pressed from "Norma
// 68" (which the bank's exit sets) and Return.
struct CasoNorma {
  const char* nombre;
  Qt::Key abrir;
  Qt::KeyboardModifiers modificador;
  int abajo;
  int norma;
};

class ProgramaRemesasPagosNorma : public ::testing::TestWithParam<CasoNorma> {};

TEST_P(ProgramaRemesasPagosNorma, ElTabuladorTrasElegirLaNormaVaAlCampoQueMuestra) {
  const CasoNorma& c = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString foco, cabecera, serie;
  int norma = -1;
  bool visible = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    TF146* f = AbrirRemesas(principal);
    if (!f) return;
    Escribir(f->Remesa, QStringLiteral("7"));
    f->Fecha->setVf(20240315);
    Escribir(f->CuentadeBanco, Cuenta("5721"));
    f->Norma->Foco();
    Teclado::Pulsar(c.abrir, c.modificador);
    QCoreApplication::processEvents();
    for (int i = 0; i < c.abajo; ++i) Teclado::Pulsar(Qt::Key_Down);
    Teclado::Pulsar(Qt::Key_Return);
    QCoreApplication::processEvents();
    Teclado::Salir();
    QCoreApplication::processEvents();
    foco = CampoConFoco(f);
    visible = f->FechaCargo->isVisible();
    Teclado::Teclear(QStringLiteral("20/03/2024"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    serie = f->SerieConta->Valor().toString().trimmed();
    norma = f->Norma->Ve();
    Tecla(f, Qt::Key_F5);
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F1);
    cabecera = Cabecera(7);
    f->close();
    QCoreApplication::processEvents();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(norma, c.norma);
  EXPECT_TRUE(visible);
  EXPECT_EQ(foco, QStringLiteral("FechaCargo"));
  // The date went to "Fecha Cargo", not to the posting's series.
  EXPECT_EQ(serie, QString());
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << cabecera.toStdString();
  // "FEC|CODENT|TOT|REC|NOR|FECCAR|SERCON": saved with its charge date and
  // not posted.
  EXPECT_EQ(cabecera, QStringLiteral("20240315|%1|1234.56|1|%2|20240320|").arg(Cuenta("5721")).arg(c.norma));
}

INSTANTIATE_TEST_SUITE_P(Normas, ProgramaRemesasPagosNorma,
                         ::testing::Values(CasoNorma{"Sepa_XML", Qt::Key_Down, Qt::AltModifier, 3, 4},
                                           CasoNorma{"Sepa_TXT", Qt::Key_Space, Qt::NoModifier, 2, 3},
                                           CasoNorma{"Norma34_AEB", Qt::Key_Down, Qt::AltModifier, 1, 2}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// What the form shows: its header fields, its totals and its working lines.
QString Formulario(TF146* f) {
  QStringList r{QString::number(f->Remesa->Ve()),
                QString::number(f->Fecha->Vf()),
                f->CuentadeBanco->Valor().toString().trimmed(),
                f->Iban1->Valor().toString().trimmed(),
                QString::number(f->Norma->Ve()),
                QString::number(f->FechaCargo->Vf()),
                f->SerieConta->Valor().toString().trimmed(),
                QString::number(f->TotalRecibos->Ve()),
                QString::number(std::llround(f->Total->Valor().toDouble() * 100))};
  for (const TReciboRemesa& l : LeerTrabajoRemesa())
    r << QStringLiteral("%1:%2/%3/%4:%5:%6")
             .arg(l.Linea)
             .arg(l.Serie)
             .arg(l.Documento)
             .arg(l.Numero)
             .arg(std::llround(l.Total * 100))
             .arg(l.Incluido ? "*" : "");
  return r.join('|');
}

// An output the machine cannot make: the key, the message, and whether the
// save that comes before the output was made (the bank file is written from
// the saved remittance; with no printer nothing is saved).
struct CasoSalida {
  const char* nombre;
  Qt::Key tecla;
  const char* aviso;
  bool grabada;
};

class ProgramaRemesasPagosSalida : public ::testing::TestWithParam<CasoSalida> {};

TEST_P(ProgramaRemesasPagosSalida, LaSalidaQueNoSePuedeHacerLoDiceYDejaElFormulario) {
  const CasoSalida& c = GetParam();
  // The scripted system lists no printer and the folder of the bank files
  // is not set; a printing tried all the same fails, as it does on such a
  // machine.
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  int impresiones = 0;
  EstablecerImpresoraListado([&](const TDatosReport&, const QString&) {
    ++impresiones;
    return false;
  });
  QStringList avisos;
  QString antes, despues, marcasAntes, marcasDespues, cabecera;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    TF146* f = AbrirRemesas(principal);
    if (!f) return;
    Escribir(f->Remesa, QStringLiteral("7"));
    Cabecera146(f);
    Tecla(f, Qt::Key_F5);
    antes = Formulario(f);
    marcasAntes = Marcas();
    Mensajes().Limpiar();
    Tecla(f, c.tecla);
    avisos = Mensajes().Textos();
    despues = Formulario(f);
    marcasDespues = Marcas();
    cabecera = Cabecera(7);
    f->close();
    QCoreApplication::processEvents();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerImpresoraListado({});
  EXPECT_EQ(avisos, QStringList{QString::fromUtf8(c.aviso)});
  // The form as it was: number, header, totals and its one line.
  EXPECT_EQ(despues, antes);
  EXPECT_EQ(antes, QStringLiteral("7|20240315|%1|ES9121000418450200051332|4|20240320|AUT|1|123456|1:A/15/1:123456:*")
                       .arg(Cuenta("5721")));
  if (c.grabada) {
    EXPECT_EQ(cabecera, QStringLiteral("20240315|%1|1234.56|1|4|20240320|AUT").arg(Cuenta("5721")));
  } else {
    // Nothing written, nothing printed: the payment is still pending.
    EXPECT_EQ(cabecera, QString());
    EXPECT_EQ(marcasDespues, marcasAntes);
    EXPECT_EQ(impresiones, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Salidas, ProgramaRemesasPagosSalida,
    ::testing::Values(CasoSalida{"ImprimirSinImpresora", Qt::Key_F7,
                                 "No se ha podido imprimir el documento|No hay ninguna impresora instalada", false},
                      CasoSalida{"FicheroSinCarpeta", Qt::Key_F8, "La ruta para grabar el fichero no existe|", true}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
