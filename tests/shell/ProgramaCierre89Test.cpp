// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Configuración cierre grupos
// 8 y 9" opens screen 175, a line is typed with the keyboard and saved with
// F1, and closing the screen with Yes to its question writes the line into
// the company's file 9 as a row of kind 99. Its ribbon button opens screen
// 174, which calculates the closing entry, posts it with F1 and deletes it
// with function 2.

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "controls/Entrada.h"
#include "ledger/entries/P174.h"
#include "ledger/entries/P175.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {


class ProgramaCierre89Test : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaCierre89Test, LaConfiguracionSeAbreDesdeElMenuYSeGrabaAlCerrar) {
  TEntornoPrograma entorno(GetParam());

  bool hallada = false, activa = false, abierta = false, grabada = false;
  QString subcuenta, contrapartida, ctas, contra;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    subcuenta = ExpandirCuenta(QStringLiteral("8001"), digitos);
    contrapartida = ExpandirCuenta(QStringLiteral("1331"), digitos);
    InsertarRegistroConCampos(415, {subcuenta}, {"NOM", "GRU", "SUB", "CTA"},
                              {QStringLiteral("Pérdidas en activos financieros"), 8, 80, 800});
    QAction* accion = AccionMenu(principal, QStringLiteral("Configuración cierre grupos 8 y 9"));
    hallada = accion != nullptr;
    activa = hallada && accion->isEnabled();
    if (activa) accion->trigger();
    auto* f = qobject_cast<TF175*>(principal.Pantalla(175));
    abierta = f != nullptr;
    if (f) {
      f->Codigo->Foco();
      Teclado::Teclear(QStringLiteral("8001"));
      Teclado::Salir();
      f->Cuenta->Foco();
      Teclado::Teclear(QStringLiteral("1331"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
      Mensajes().Responder(true);
      f->close();
      QCoreApplication::processEvents();
      grabada = LocalizarRegistro2Claves(9, 99, 1);
      if (grabada) {
        QVariant v;
        LeerCampo(9, QStringLiteral("CTAS"), v);
        ctas = v.toString().trimmed();
        LeerCampo(9, QStringLiteral("CONTRA"), v);
        contra = v.toString().trimmed();
      }
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(grabada) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(ctas, subcuenta);
  EXPECT_EQ(contra, contrapartida);
}

// Screen 174 from its ribbon button: the period typed, the calculation accepted,
// F1 posts the entry (files 6, 7, 123 and the period's SER89/DOC89) and
// function 2 deletes it again.
TEST_P(ProgramaCierre89Test, ElCierreSeCalculaContabilizaYBorraDesdeLaCinta) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);

  bool abierta = false;
  int lineas = -1, documento = -1, lineasFichero123 = -1, despues123 = -1, docDespues = -1;
  QString serie, totalDebe, serieDespues;
  bool asiento = false, asientoDespues = true;
  QStringList preguntas;
  bool enCinta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    const QString s8 = ExpandirCuenta(QStringLiteral("8001"), digitos);
    const QString c8 = ExpandirCuenta(QStringLiteral("1331"), digitos);
    ParametrosActual().SerieAutomatica = QStringLiteral("AU");
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(415, {s8}, {"NOM", "GRU", "SUB", "CTA"}, {QStringLiteral("Pérdidas"), 8, 80, 800});
    InsertarRegistroConCampos(9, {QStringLiteral("99"), QStringLiteral("1")}, {"CTAS", "CONTRA"}, {s8, c8});
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1")},
                              {"FEC", "CTA", "DEB", "HAB"}, {20240310, s8, 100.0, 0.0});
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("1")},
                              {"FEC", "CTA", "DEB", "HAB"}, {20240410, s8, 0.0, 29.99});
    for (const TPestanaRibbon& p : principal.Cinta()->Modelo.Pestanas)
      for (const TGrupoRibbon& g : p.Grupos)
        for (const TBotonRibbon& b : g.Botones)
          if (b.Numero == 174) enCinta = !b.Desabilitado;
    if (enCinta) principal.Cinta()->ClickenOpcion(174);
    auto* f = qobject_cast<TF174*>(principal.Pantalla(174));
    abierta = f != nullptr;
    if (f) {
      Mensajes().Responder(true);
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      lineas = f->FicheroTemporal->RecordCount();
      totalDebe = f->TotalDebe->Text();
      f->Periodo->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      asiento = LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("AU"), 1);
      if (LocalizarRegistro(20, QStringLiteral("2024"))) {
        QVariant v;
        LeerCampo(20, QStringLiteral("SER89"), v);
        serie = v.toString().trimmed();
        LeerCampo(20, QStringLiteral("DOC89"), v);
        documento = v.toInt();
      }
      lineasFichero123 = LocalizarRegistro2Claves(123, QStringLiteral("2024"), 2) ? 2 : 0;
      // Function 2, answered Yes, deletes it.
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      Mensajes().Responder(true);
      f->Barra1Funcion(2);
      asientoDespues = LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("AU"), 1);
      despues123 = LocalizarRegistro2Claves(123, QStringLiteral("2024"), 1) ? 1 : 0;
      if (LocalizarRegistro(20, QStringLiteral("2024"))) {
        QVariant v;
        LeerCampo(20, QStringLiteral("SER89"), v);
        serieDespues = v.toString();
        LeerCampo(20, QStringLiteral("DOC89"), v);
        docDespues = v.toInt();
      }
      for (const TMensajeMostrado& m : Mensajes().Confirmaciones()) preguntas << m.linea1;
    }
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(enCinta);
  EXPECT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(lineas, 2);
  EXPECT_EQ(totalDebe, QStringLiteral("70,01"));
  EXPECT_TRUE(asiento) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(serie, QStringLiteral("AU"));
  EXPECT_EQ(documento, 1);
  EXPECT_EQ(lineasFichero123, 2);
  EXPECT_FALSE(asientoDespues);
  EXPECT_EQ(despues123, 0);
  // The single blank itself is checked on the stored row by the accounting tests.
  EXPECT_TRUE(serieDespues.trimmed().isEmpty());
  EXPECT_EQ(docDespues, 0);
  EXPECT_EQ(preguntas, (QStringList{"El asiento de Regularización de Grupos 8 y 9 no está calculado",
                                    "¿Desea borrar el asiento de Regularización de los Grupos 8 y 9 ya generado?"}));
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaCierre89Test, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
