// The whole program, offscreen, with the demonstration company open on the
// local engine and a second company EMP2 beside it: "Importación de
// asientos" (89), "Importación de subcuentas" (79) and the two
// "Importación de fichas de inmovilizado" screens (101 from the menu, 58,
// whose entry the menu rules remove, from the screen factory); each brings EMP2's data into the open company and is
// saved as a picture.

#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "data/Tablas.h"
#include "ledger/closing/P101.h"
#include "ledger/closing/P58.h"
#include "ledger/closing/P79.h"
#include "ledger/closing/P89.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/CrearFormulario.h"
#include "shell/P00.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"

namespace {

// Company EMP2 of the local engine with an entry of 2024 in series B, a
// subaccount and a fixed-asset card.
void CrearEmpresa2(TRaizTemporal& Raiz) {
  const QString carpeta = Raiz.Ruta(QStringLiteral("DUVURO/DATOS/EMP2"));
  QDir().mkpath(carpeta);
  TConexionBD* c = ConexionLocal(carpeta, true);
  for (int f : {1, 2, 3, 4, 5, 6, 7, 12, 20, 25, 27, 39, 55, 56, 57, 59, 76, 157, 411, 412, 413, 415, 449})
    for (const QString& s :
         SentenciasCrearTablaFichero(mbLocal, QStringLiteral("EMP2%1").arg(f, 3, 10, QLatin1Char('0')),
                                     tablas_catalogo::ColumnasInstaladas(f), false))
      c->Ejecutar(s);
  c->Ejecutar(QStringLiteral("INSERT INTO EMP2415 (COD, NOM) VALUES ('4300000015', 'CLIENTE DE EMP2')"));
  c->Ejecutar(QStringLiteral("INSERT INTO EMP2006 (EJE, SER, COD, FEC, DES) VALUES ('2024', 'B', 7, 20240615, 'DE EMP2')"));
  c->Ejecutar(
      QStringLiteral("INSERT INTO EMP2007 (EJE, SER, COD, LIN, FEC, CTA, DEB, HAB) VALUES "
                     "('2024', 'B', 7, 1, 20240615, '4300000015', 12.5, 0)"));
  c->Ejecutar(QStringLiteral("INSERT INTO EMP2055 (COD, NOM, AMOACU) VALUES (4, 'FICHA DE EMP2', 300)"));
  c->Ejecutar(QStringLiteral("INSERT INTO EMP2056 (COD, CLA, IMP) VALUES (4, '2024', 150)"));
}

// Every entry of the menu bar with this caption, submenus included, in
// menu order (two screens share the fixed-asset import's caption).
void AccionesConTexto(QMenu* Menu, const QString& Texto, QList<QAction*>& Acciones) {
  for (QAction* a : Menu->actions()) {
    if (a->menu())
      AccionesConTexto(a->menu(), Texto, Acciones);
    else if (a->text() == Texto)
      Acciones << a;
  }
}

// Chooses the n-th enabled entry with this caption (from 0); whether there
// was one.
bool ElegirMenuEnesimo(TF00& Principal, const QString& Texto, int n) {
  QList<QAction*> acciones;
  for (QAction* m : Principal.menuBar()->actions())
    if (m->menu()) AccionesConTexto(m->menu(), Texto, acciones);
  if (n >= acciones.size() || !acciones[n]->isEnabled()) return false;
  acciones[n]->trigger();
  return true;
}

QStringList Filas(int Fichero, const char* Columnas) {
  QStringList r;
  const QString cols = QString::fromLatin1(Columnas);
  const TConsultaAbierta c(AbrirConsulta(Fichero, cols.section(',', 0, 0), cols, 0));
  for (c->First(); !c->Eof(); c->Next()) {
    QStringList fila;
    for (const QString& n : cols.split(',')) fila << c->FieldByName(n)->AsString().trimmed();
    r << fila.join(' ');
  }
  return r;
}

TEST(ProgramaImportacionEmpresas, LasCuatroPantallasTraenLosDatosDeOtraEmpresa) {
  TEntornoPrograma entorno(mbLocal);
  CrearEmpresa2(entorno.Raiz);
  bool abiertas[4] = {false, false, false, false};
  QStringList asientos, lineas, subcuentas, fichasTraidas, amortizacion, textos101;
  QString subcuentaCompletada, origen101;
  QStringList textosFecha;
  int fecha101 = -1;
  bool segundaEntrada = false;
  int digitos = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231});
    InsertarRegistroConCampos(4, {QStringLiteral("B")}, {"NOM"}, {QStringLiteral("Serie B")});
    if (ElegirMenu(principal, QStringLiteral("Importación de asientos")))
      if (auto* f = qobject_cast<TF89*>(principal.Pantalla(89))) {
        abiertas[0] = true;
        f->Origen->setValor(QStringLiteral("EMP2"));
        f->Periodo->setValor(QStringLiteral("2024"));
        f->Serie->setValor(QStringLiteral("B"));
        f->FechaInicial->setValor(20240101);
        f->FechaFinal->setValor(20241231);
        CapturarArtefacto(f, QStringLiteral("Pantalla89.png"));
        Mensajes().Limpiar();
        f->Barra1Funcion(1);
        asientos = Filas(6, "SER,COD,DES");
        lineas = Filas(7, "SER,COD,LIN,CTA");
        f->close();
      }
    if (ElegirMenu(principal, QStringLiteral("Importación de subcuentas")))
      if (auto* f = qobject_cast<TF79*>(principal.Pantalla(79))) {
        abiertas[1] = true;
        f->Origen->setValor(QStringLiteral("EMP2"));
        f->OrigenSalidaconCambio();
        // A bound typed short takes the origin's digits.
        f->SubcuentaInicial->setValor(QStringLiteral("430.15"));
        f->SubcuentaSalidaconCambio(f->SubcuentaInicial);
        subcuentaCompletada = f->SubcuentaInicial->Valor().toString();
        digitos = ParametrosActual().DigitosPlan;
        f->SubcuentaInicial->setValor(QString());
        CapturarArtefacto(f, QStringLiteral("Pantalla79.png"));
        f->Barra1Funcion(1);
        subcuentas = Filas(415, "COD,NOM");
        f->close();
      }
    const QString fichas = QStringLiteral("Importación de fichas de inmovilizado");
    if (ElegirMenuEnesimo(principal, fichas, 0))
      if (auto* f = qobject_cast<TF101*>(principal.Pantalla(101))) {
        abiertas[2] = true;
        // The open company as the origin is refused and emptied.
        Mensajes().Limpiar();
        f->Origen->setValor(f->BasedeDatosDestino);
        f->OrigenSalidaconCambio();
        textos101 = Mensajes().Textos();
        f->Origen->setValor(QStringLiteral("EMP2"));
        f->OrigenSalidaconCambio();
        origen101 = f->BasedeDatosOrigen;
        // A date outside the period typed empties the date just left.
        f->Ejercicio->setValor(QStringLiteral("2024"));
        f->Fecha->setValor(20250101);
        Mensajes().Limpiar();
        f->FechaSalidaconCambio();
        textosFecha = Mensajes().Textos();
        fecha101 = f->Fecha->Valor().toInt();
        CapturarArtefacto(f, QStringLiteral("Pantalla101.png"));
        f->close();
      }
    // Screens 101 and 58 share the caption: the second entry opens 58.
    segundaEntrada = ElegirMenuEnesimo(principal, fichas, 1);
    if (segundaEntrada)
      if (auto* f = qobject_cast<TF58*>(principal.Pantalla(58))) {
        abiertas[3] = true;
        f->Origen->setValor(QStringLiteral("EMP2"));
        CapturarArtefacto(f, QStringLiteral("Pantalla58.png"));
        Mensajes().Responder(true);
        f->Barra1Funcion(1);
        fichasTraidas = Filas(55, "COD,NOM");
        amortizacion = Filas(56, "COD,CLA");
        f->close();
      }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abiertas[0]);
  EXPECT_TRUE(abiertas[1]);
  EXPECT_TRUE(abiertas[2]);
  EXPECT_TRUE(abiertas[3]);
  EXPECT_TRUE(asientos.contains("B 7 DE EMP2")) << asientos.join('|').toStdString();
  EXPECT_TRUE(lineas.contains("B 7 1 4300000015")) << lineas.join('|').toStdString();
  ASSERT_GT(digitos, 5);
  EXPECT_EQ(subcuentaCompletada, "430" + QString(digitos - 5, '0') + "15");
  EXPECT_TRUE(subcuentas.contains("4300000015 CLIENTE DE EMP2")) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(textos101, QStringList{"La base de datos origen y destino no pueden ser la misma|"});
  EXPECT_EQ(origen101, "EMP2");
  EXPECT_EQ(textosFecha, QStringList{"La fecha no está incluida en el ejercicio contable|"});
  EXPECT_EQ(fecha101, 0);
  EXPECT_TRUE(segundaEntrada);
  EXPECT_EQ(fichasTraidas, QStringList{"4 FICHA DE EMP2"});
  EXPECT_EQ(amortizacion, QStringList{"4 2024"});
}

}  // namespace
