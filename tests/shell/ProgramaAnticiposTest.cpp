// The whole program, offscreen, with the demonstration company open on the
// local engine: "Facturas Emitidas de Anticipos" (screen 86) and "Facturas
// Recibidas de Anticipos" (screen 87) opened from the ribbon; an advance of
// 1.210,00 at 21 % typed from its total, saved with F1 and posted against
// the bank in three lines; read back and deleted with F2, which takes the
// entry's lines with it. A picture of each screen is saved (test folder,
// artefactos/).

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "controls/Entrada.h"
#include "ledger/invoices/PantallaAnticipos.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

QStringList Filas(int Fichero, int Documento, const QStringList& Columnas) {
  QStringList r;
  for (const TFilaDatos& f : LeerFilasFichero(Fichero, Fichero == 7 ? QStringLiteral("LIN") : QString(), 0,
                                              TCadenaFiltro{Igual(QStringLiteral("EJE"), QStringLiteral("2024")),
                                                            Igual(QStringLiteral("SER"), QStringLiteral("AN")),
                                                            Igual(QStringLiteral("COD"), Documento)})) {
    QStringList c;
    for (const QString& n : Columnas) {
      const QVariant v = f.value(n);
      c << (v.typeId() == QMetaType::Double ? QString::number(std::llround(v.toDouble() * 100.0))
                                            : v.toString().trimmed());
    }
    r << c.join(QLatin1Char(' '));
  }
  return r;
}

struct TResultado {
  bool Abierta = false;
  QString Tercero, Banco, IVA;
  QStringList AvisosGrabar, Cabecera, Lineas, Tras, AvisosBorrar;
  bool Leida = false;
  int Siguiente = 0;
};

// Runs the program, opens the screen from the ribbon and works one advance of the
// given side through it.
TResultado AnticipoDesdeElMenu(int Pantalla, bool Recibida, const QString& Imagen) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  TResultado r;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    r.Tercero = ExpandirCuenta(Recibida ? QStringLiteral("4001") : QStringLiteral("4301"), digitos);
    r.Banco = ExpandirCuenta(QStringLiteral("5721"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("AN")}, {"NOM"}, {QStringLiteral("Anticipos")});
    InsertarRegistroConCampos(415, {r.Tercero}, {"NOM", "TIP", "NIF"},
                              {QStringLiteral("TERCERO UNO"), Recibida ? 2 : 1, QStringLiteral("B12345678")});
    InsertarRegistroConCampos(415, {r.Banco}, {"NOM", "TIP"}, {QStringLiteral("BANCO"), 4});
    // The VAT subaccount of 21 %, unless the company has it.
    CargarCuentasIVA(true);
    if (BuscarCuentaIVA(!Recibida, 1, 21.0).isEmpty()) {
      const QString sop = ExpandirCuenta(QStringLiteral("47221"), digitos);
      const QString rep = ExpandirCuenta(QStringLiteral("47721"), digitos);
      InsertarRegistroConCampos(401, {QStringLiteral("1"), QStringLiteral("91")}, {"TIP", "POR", "IVASOP", "IVAREP"},
                                {3, 21.0, sop, rep});
    }
    CargarCuentasIVA(true);
    r.IVA = BuscarCuentaIVA(!Recibida, 1, 21.0);

    principal.Cinta()->ClickenOpcion(Pantalla);
    TPantallaAnticipos* f = principal.findChild<TPantallaAnticipos*>();
    r.Abierta = f != nullptr && f->Lado().Pantalla == Pantalla;
    if (!r.Abierta) {
      principal.close();
      return;
    }
    const auto teclear = [](TControlDatos* c, const QString& t) {
      c->Foco();
      if (!t.isEmpty()) Teclado::Teclear(t);
      Teclado::Salir();
    };
    teclear(f->Ejercicio, QStringLiteral("2024"));
    teclear(f->Serie, QStringLiteral("AN"));
    teclear(f->Documento, QStringLiteral("1"));
    teclear(f->Fecha, QStringLiteral("10/03/2024"));
    teclear(f->NumeroFactura, QStringLiteral("A-1"));
    teclear(f->SubcuentaTesoreria, r.Banco);
    teclear(f->ClienteProveedor, r.Tercero);
    teclear(f->ConceptoTesoreria, QStringLiteral("Anticipo A-1"));
    teclear(f->ConceptoCliente, QStringLiteral("Anticipo A-1 TERCERO UNO"));
    f->ClasificacionFactura->setVe(1);
    teclear(f->Total, QStringLiteral("1210"));
    teclear(f->PorcentajeIVA, QStringLiteral("21"));
    Mensajes().Limpiar();
    f->Fecha->Foco();
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    f->grab().save(QDir(carpeta).filePath(Imagen));
    Teclado::Pulsar(Qt::Key_F1);
    r.AvisosGrabar = Mensajes().Textos();
    r.Cabecera = Filas(6, 1, {"ASITIP", "CLIPRO", "COBPAG", "DEB", "HAB", "TOTFAC", "BIVA1", "CIVA1"});
    r.Lineas = Filas(7, 1, {"CTA", "DES", "CONTRA", "DEB", "HAB"});

    f->Documento->setVe(1);
    f->Barra1->SalidaCampoClave(3, f->Barra1);
    r.Leida = !f->Barra1->Insertar && std::llround(f->Total->V() * 100.0) == 121000;
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    f->Fecha->Foco();
    Teclado::Pulsar(Qt::Key_F2);
    r.AvisosBorrar = Mensajes().Textos();
    r.Tras = Filas(6, 1, {"COD"}) + Filas(7, 1, {"LIN"});
    r.Siguiente = f->Barra1->Insertar ? f->Documento->Ve() : -1;
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  return r;
}

TEST(ProgramaAnticiposTest, EmitidaDesdeElMenuSeContabilizaContraElBancoYSeBorra) {
  const TResultado r = AnticipoDesdeElMenu(86, false,
                                           QStringLiteral("PantallaAnticiposEmitidos.png"));
  ASSERT_TRUE(r.Abierta);
  EXPECT_EQ(r.AvisosGrabar, QStringList()) << r.AvisosGrabar.join('\n').toStdString();
  EXPECT_EQ(r.Cabecera, QStringList{"1 " + r.Tercero + " " + r.Banco + " 121000 121000 121000 100000 21000"});
  EXPECT_EQ(r.Lineas, (QStringList{r.Tercero + " Anticipo A-1 TERCERO UNO " + r.Banco + " 0 100000",
                                   r.IVA + " Anticipo A-1 TERCERO UNO " + r.Tercero + " 0 21000",
                                   r.Banco + " Anticipo A-1 " + r.Tercero + " 121000 0"}));
  EXPECT_TRUE(r.Leida);
  EXPECT_EQ(r.AvisosBorrar, QStringList{"¿Está seguro que desea borrar el registro?|"});
  EXPECT_EQ(r.Tras, QStringList());
  EXPECT_EQ(r.Siguiente, 1);
}

TEST(ProgramaAnticiposTest, RecibidaDesdeElMenuSeContabilizaContraElBancoYSeBorra) {
  const TResultado r = AnticipoDesdeElMenu(87, true,
                                           QStringLiteral("PantallaAnticiposRecibidos.png"));
  ASSERT_TRUE(r.Abierta);
  EXPECT_EQ(r.AvisosGrabar, QStringList()) << r.AvisosGrabar.join('\n').toStdString();
  EXPECT_EQ(r.Cabecera, QStringList{"2 " + r.Tercero + " " + r.Banco + " 121000 121000 121000 100000 21000"});
  EXPECT_EQ(r.Lineas, (QStringList{r.Tercero + " Anticipo A-1 TERCERO UNO " + r.Banco + " 100000 0",
                                   r.IVA + " Anticipo A-1 TERCERO UNO " + r.Tercero + " 21000 0",
                                   r.Banco + " Anticipo A-1 " + r.Tercero + " 0 121000"}));
  EXPECT_TRUE(r.Leida);
  EXPECT_EQ(r.AvisosBorrar, QStringList{"¿Está seguro que desea borrar el registro?|"});
  EXPECT_EQ(r.Tras, QStringList());
  EXPECT_EQ(r.Siguiente, 1);
}

}  // namespace
