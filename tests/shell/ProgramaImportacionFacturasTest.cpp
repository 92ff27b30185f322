// The whole program, offscreen, with the demonstration company open on the
// local engine: "Configuracion del registro" (screen 96)
// saves the layout of the invoice file typed with the keyboard, refusing it
// while a required pair is missing; "Importación Facturas" (screen 94)
// posts a file of that layout and lists the invoice the posting refused.

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/P94.h"
#include "ledger/entries/P96.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

class ProgramaImportacionFacturasTest : public ::testing::TestWithParam<TMotorBD> {};

void Teclear(TEntrada* Campo, const QString& Texto) {
  Campo->Foco();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

TEST_P(ProgramaImportacionFacturasTest, ElDisenoSeGrabaDesdeElMenuConSusParesObligatorios) {
  TEntornoPrograma entorno(GetParam());

  bool activa = false, abierta = false, antes = true, grabada = false;
  QStringList avisos;
  QString fec1, fec2, cte2, bas1, iva2, sep, fic;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    activa = ElegirMenu(principal, QStringLiteral("Configuracion del registro"));
    auto* f = qobject_cast<TF96*>(principal.Pantalla(96));
    abierta = f != nullptr;
    if (f) {
      Teclear(f->Desde("FFEC"), QStringLiteral("1"));
      Teclear(f->Hasta("FFEC"), QStringLiteral("8"));
      Teclear(f->Separador, QStringLiteral(","));
      Teclado::Pulsar(Qt::Key_F1);
      for (const QString& t : Mensajes().Textos()) avisos << t;
      antes = LocalizarRegistro(58, 1);
      Teclear(f->Desde("FCTE"), QStringLiteral("9"));
      Teclear(f->Hasta("FCTE"), QStringLiteral("17"));
      Teclear(f->Desde("FBAS"), QStringLiteral("18"));
      Teclear(f->Hasta("FBAS"), QStringLiteral("27"));
      Teclear(f->Desde("FIVA"), QStringLiteral("28"));
      Teclear(f->Hasta("FIVA"), QStringLiteral("37"));
      Teclear(f->NombreFichero, QStringLiteral("FAC.TXT"));
      Teclado::Pulsar(Qt::Key_F1);
      grabada = LocalizarRegistro(58, 1);
      if (grabada) {
        fec1 = ColumnaPrograma(58, "FFEC1");
        fec2 = ColumnaPrograma(58, "FFEC2");
        cte2 = ColumnaPrograma(58, "FCTE2");
        bas1 = ColumnaPrograma(58, "FBAS1");
        iva2 = ColumnaPrograma(58, "FIVA2");
        sep = ColumnaPrograma(58, "SEP");
        fic = ColumnaPrograma(58, "FIC");
      }
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(avisos, (QStringList{"Se debe de indicar las posiciones de|la cuenta de Cliente",
                                 "Se debe de indicar las posiciones de|la Base de la Factura",
                                 "Se debe de indicar las posiciones de|el I.V.A. de la Factura"}));
  EXPECT_FALSE(antes);
  EXPECT_TRUE(grabada) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(fec1, QStringLiteral("1"));
  EXPECT_EQ(fec2, QStringLiteral("8"));
  EXPECT_EQ(cte2, QStringLiteral("17"));
  EXPECT_EQ(bas1, QStringLiteral("18"));
  EXPECT_EQ(iva2, QStringLiteral("37"));
  EXPECT_EQ(sep, QStringLiteral(","));
  EXPECT_EQ(fic, QStringLiteral("FAC.TXT"));
}

TEST_P(ProgramaImportacionFacturasTest, LaImportacionContabilizaElFicheroYListaLasRechazadas) {
  TEntornoPrograma entorno(GetParam());

  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  bool abierta = false, propuesto = false;
  int contabilizadas = -1, facturas = 0;
  QString total, cliente;
  QStringList textos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    const QString c1 = ExpandirCuenta(QStringLiteral("4301"), digitos);
    const QString ingresos = ExpandirCuenta(QStringLiteral("7001"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(401, {QStringLiteral("1"), QStringLiteral("90")}, {"TIP", "POR", "IVASOP", "IVAREP"},
                              {3, 21.0, ExpandirCuenta(QStringLiteral("47221"), digitos),
                               ExpandirCuenta(QStringLiteral("47721"), digitos)});
    // The series of the import is the default one of issued invoices, in
    // place of the company's standard series.
    InsertarRegistroConCampos(67, {QStringLiteral("1"), QStringLiteral("TE")}, {"DEF"}, {QString()});
    InsertarRegistroConCampos(67, {QStringLiteral("90"), QStringLiteral("IM")}, {"TIP", "DEF", "CTA"},
                              {1, QStringLiteral("*"), ingresos});
    InsertarRegistroConCampos(58, {QStringLiteral("1")},
                              {"FFEC1", "FFEC2", "FCTE1", "FCTE2", "FBAS1", "FBAS2", "FIVA1", "FIVA2", "FPIVA1",
                               "FPIVA2", "FFAC1", "FFAC2", "DIR", "FIC", "SEP"},
                              {1, 8, 9, 20, 21, 30, 31, 40, 41, 45, 46, 55, carpeta.path(), QStringLiteral("fac.txt"),
                               QStringLiteral(",")});
    // Two invoices of 2024 and one of a year with no period.
    QFile fichero(carpeta.filePath(QStringLiteral("fac.txt")));
    if (fichero.open(QIODevice::WriteOnly)) {
      auto linea = [&](const char* fecha, const char* base, const char* cuota, const char* factura) {
        return QString::fromLatin1(fecha).leftJustified(8) + c1.leftJustified(12) +
               QString::fromLatin1(base).leftJustified(10) + QString::fromLatin1(cuota).leftJustified(10) +
               QStringLiteral("21").leftJustified(5) + QString::fromLatin1(factura).leftJustified(10) +
               QStringLiteral("\r\n");
      };
      fichero.write((linea("15032024", "1000,00", "210,00", "V-1") + linea("20031999", "5,00", "1,05", "V-2") +
                     linea("31032024", "200,50", "42,11", "V-3"))
                        .toLatin1());
      fichero.close();
    }
    ElegirMenu(principal, QStringLiteral("Importación Facturas"));
    auto* f = qobject_cast<TF94*>(principal.Pantalla(94));
    abierta = f != nullptr;
    if (f) {
      propuesto = f->NombreFichero->Text() == carpeta.filePath(QStringLiteral("fac.txt"));
      Mensajes().Limpiar();
      f->NombreFichero->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      contabilizadas = f->Resultado.Contabilizadas;
      textos = Mensajes().Textos();
      for (int doc = 1; doc <= 3; ++doc)
        if (LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("IM"), doc)) ++facturas;
      if (LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("IM"), 2)) {
        total = ColumnaPrograma(6, "TOTFAC");
        cliente = ColumnaPrograma(6, "FAC");
      }
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(propuesto);
  EXPECT_EQ(contabilizadas, 2);
  EXPECT_EQ(facturas, 2);
  EXPECT_EQ(total.toDouble(), 242.61);
  EXPECT_EQ(cliente, QStringLiteral("V-3"));
  ASSERT_EQ(textos.size(), 1) << textos.join('\n').toStdString();
  EXPECT_TRUE(textos[0].startsWith(QStringLiteral("No se ha contabilizado 1 factura del fichero:\nLinea: 2  Factura: V-2  ")))
      << textos[0].toStdString();
}

TEST_P(ProgramaImportacionFacturasTest, SinDisenoLaImportacionAvisaYSeCierra) {
  TEntornoPrograma entorno(GetParam());
  bool sigueAbierta = true;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    QAction* accion = AccionMenu(principal, QStringLiteral("Importación Facturas"));
    if (accion) accion->trigger();
    QCoreApplication::processEvents();
    sigueAbierta = principal.Pantalla(94) != nullptr;
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_FALSE(sigueAbierta);
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Debe primero de Configurar el fichero|")))
      << Mensajes().Textos().join('\n').toStdString();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaImportacionFacturasTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
