// The whole program, offscreen, with the demonstration company open on the
// local engine and entries A/1 to A/4 of period 2024 in it: the menu option
// "Asientos" of the ribbon opens the journal entry screen, an entry is read by its number
// typed on the keyboard, the bar's buttons step to the next and back to
// the previous one. A picture of the screen is saved (test folder,
// artefactos/). On the local engine, a new entry typed
// with the keyboard is saved with F1 into the company's files, and another
// one is deleted with F2.

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QPixmap>
#include <QToolButton>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/P06.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "shell/RibbonVZK.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

TEST(ProgramaAsientosTest, SeAbreDesdeElMenuLeeUnAsientoYPasaAlSiguienteYAlAnterior) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);

  bool hallada = false, activa = false, abierta = false;
  QString leido, siguiente, anterior;
  int lineas = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirAsientosA2024();
    // The ribbon's button of option 6, as the user clicks it.
    TRibbonVZK* cinta = principal.Cinta();
    for (const TPestanaRibbon& p : cinta->Modelo.Pestanas)
      for (const TGrupoRibbon& g : p.Grupos)
        for (const TBotonRibbon& b : g.Botones)
          if (b.Numero == 6) {
            hallada = true;
            activa = !b.Desabilitado;
          }
    cinta->ClickenOpcion(6);
    TF06* f = principal.findChild<TF06*>();
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    f->Ejercicio->Foco();
    Teclado::Teclear(QStringLiteral("2024"));
    Teclado::Salir();
    f->Serie->Foco();
    Teclado::Teclear(QStringLiteral("A"));
    Teclado::Salir();
    f->Documento->Foco();
    Teclado::Teclear(QStringLiteral("2"));
    Teclado::Salir();
    leido = f->Descripcion->Text().trimmed();
    lineas = f->Barra1->FicheroDetalle(1)->RecordCount();
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    f->grab().save(QDir(carpeta).filePath(QStringLiteral("PantallaAsientos.png")));
    f->Barra1->Icono(6)->click();
    siguiente = f->Descripcion->Text().trimmed();
    f->Barra1->Icono(5)->click();
    f->Barra1->Icono(5)->click();
    anterior = f->Descripcion->Text().trimmed();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(leido.toStdString(), "ASIENTO 2");
  EXPECT_EQ(lineas, 2);
  EXPECT_EQ(siguiente.toStdString(), "ASIENTO 3");
  EXPECT_EQ(anterior.toStdString(), "ASIENTO 1");
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('\n').toStdString();
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

TEST(ProgramaAsientosTest, UnDocumentoAsignadoEnLaPaginaDocumentosSeGuardaConF1) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);

  const QString carpeta = entorno.Raiz.Ruta(QStringLiteral("DOCUMENTOS"));
  const QString elegido = entorno.Raiz.Ruta(QStringLiteral("factura.pdf"));
  QStringList guardados, filas;
  QString base;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirAsientosA2024();
    QDir().mkpath(carpeta);
    QFile f(elegido);
    if (f.open(QIODevice::WriteOnly)) f.write("PDF");
    f.close();
    ParametrosActual().RutaFacturasReto = carpeta;
    base = ObtenerAplicacion()->BDatos;
    principal.Cinta()->ClickenOpcion(6);
    TF06* p = principal.findChild<TF06*>();
    if (!p) {
      principal.close();
      return;
    }
    const auto teclear = [](TControlDatos* c, const QString& t) {
      c->Foco();
      if (!t.isEmpty()) Teclado::Teclear(t);
      Teclado::Salir();
    };
    teclear(p->Ejercicio, QStringLiteral("2024"));
    teclear(p->Serie, QStringLiteral("A"));
    teclear(p->Documento, QStringLiteral("2"));
    // The tab picture of "Documentos", then "Asignar" with the file chosen.
    if (QLabel* pestana = p->findChild<QLabel*>(QStringLiteral("Pestana5OFF")))
      QTest::mouseClick(pestana, Qt::LeftButton);
    p->Documentos.DialogoAsignar = [&elegido] { return elegido; };
    p->Documentos.BotonAsignar->click();
    TClientDataSet* l = p->Documentos.Lista;
    for (l->First(); !l->Eof(); l->Next())
      filas << QString::number(l->FieldByName(QStringLiteral("COD"))->AsInteger()) + QLatin1Char('|') +
                   l->FieldByName(QStringLiteral("NOGRA"))->AsString().trimmed();
    p->Fecha->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    guardados = QDir(carpeta).entryList(QDir::Files);
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(filas, QStringList{"1|*"});
  EXPECT_EQ(guardados, QStringList{base + QStringLiteral("_2024_A_2_1.pdf")})
      << Mensajes().Textos().join('\n').toStdString();
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

class ProgramaAsientosGrabar : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaAsientosGrabar, UnAsientoNuevoSeGrabaConF1YOtroSeBorraConF2) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);

  bool abierta = false, cabecera = false, borrado = false;
  QString numero, siguiente;
  QVariant debe, haber, fecha;
  QStringList lineas;
  QString caja, ventas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirAsientosA2024();
    // Typed abbreviated, as the chart's digits expand them.
    caja = ExpandirCuenta(QStringLiteral("5701"), ParametrosActual().DigitosPlan);
    ventas = ExpandirCuenta(QStringLiteral("7001"), ParametrosActual().DigitosPlan);
    for (const auto& [cta, nom] : {std::pair{caja, "CAJA"}, std::pair{ventas, "VENTAS"}})
      if (!LocalizarRegistro(415, cta)) InsertarRegistroConCampos(415, {cta}, {"NOM"}, {QString::fromLatin1(nom)});
    principal.Cinta()->ClickenOpcion(6);
    TF06* f = principal.findChild<TF06*>();
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    const auto teclear = [](TControlDatos* c, const QString& t) {
      c->Foco();
      if (!t.isEmpty()) Teclado::Teclear(t);
      Teclado::Salir();
    };
    teclear(f->Ejercicio, QStringLiteral("2024"));
    teclear(f->Serie, QStringLiteral("A"));
    // The next free number is proposed.
    numero = f->Documento->Text();
    teclear(f->Documento, QString());
    teclear(f->Fecha, QStringLiteral("20/02/2024"));
    teclear(f->Descripcion, QStringLiteral("COBRO EN CAJA"));
    teclear(f->Subcuenta, QStringLiteral("5701"));
    teclear(f->Debe, QStringLiteral("25,50"));
    teclear(f->Haber, QString());
    teclear(f->Subcuenta, QStringLiteral("7001"));
    teclear(f->Debe, QString());
    teclear(f->Haber, QStringLiteral("25,50"));
    f->Fecha->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    cabecera = LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("A"), 5);
    if (cabecera) {
      LeerCampo(6, QStringLiteral("DEB"), debe);
      LeerCampo(6, QStringLiteral("HAB"), haber);
      LeerCampo(6, QStringLiteral("FEC"), fecha);
    }
    for (const TFilaDatos& l : LeerFilasFichero(7, QStringLiteral("LIN"), 0,
                                                TCadenaFiltro{Igual(QStringLiteral("EJE"), QStringLiteral("2024")),
                                                              Igual(QStringLiteral("SER"), QStringLiteral("A")),
                                                              Igual(QStringLiteral("COD"), 5)}))
      lineas << l.value(QStringLiteral("CTA")).toString().trimmed() + QLatin1Char('/') +
                    l.value(QStringLiteral("CONTRA")).toString().trimmed();
    // Entry A/2 read again and deleted with F2, confirmed.
    teclear(f->Documento, QStringLiteral("2"));
    f->Fecha->Foco();
    Mensajes().Responder(true);
    Teclado::Pulsar(Qt::Key_F2);
    borrado = !LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("A"), 2) &&
              !LocalizarRegistro4Claves(7, QStringLiteral("2024"), QStringLiteral("A"), 2, 1);
    siguiente = f->Documento->Text();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(numero.toStdString(), "5");
  EXPECT_TRUE(cabecera) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_DOUBLE_EQ(debe.toDouble(), 25.5);
  EXPECT_DOUBLE_EQ(haber.toDouble(), 25.5);
  EXPECT_EQ(fecha.toInt(), 20240220);
  EXPECT_EQ(lineas, (QStringList{caja + '/' + ventas, ventas + '/' + caja}));
  EXPECT_TRUE(borrado);
  // The screen stands on the next free number.
  EXPECT_EQ(siguiente.toStdString(), "6");
  EXPECT_EQ(Mensajes().Textos(), QStringList{"¿Está seguro que desea borrar el registro?|"})
      << Mensajes().Textos().join('\n').toStdString();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaAsientosGrabar, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
