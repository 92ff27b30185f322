// The whole program, offscreen, with the demonstration company open on the
// local engine: a year closed from the ribbon. Screen 77 posts the stock
// regularisation and stays open; screen 29 posts the profit and loss and,
// answered yes, goes on to screen 28 on the same period, which posts the
// closing and closes the period; screen 27 opens the next period from the
// closing lines. The period records keep their dates and locks, and each
// screen is saved as a picture.

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include "accounting/CierreEjercicio.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/closing/P27.h"
#include "ledger/closing/P28.h"
#include "ledger/closing/P29.h"
#include "ledger/closing/P77.h"
#include "ledger/closing/PantallaCierre.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/EjercicioCierre.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

QString Columna(int Fichero, const char* c) {
  QVariant v;
  LeerCampo(Fichero, QString::fromLatin1(c), v);
  return v.toString().trimmed();
}

// The year of the test on the open company (PrepararEjercicioCierre) and
// the next one, EJ25.
void Preparar() {
  PrepararEjercicioCierre();
  InsertarRegistroConCampos(20, {QStringLiteral("EJ25")}, {"NOM", "INI", "FIN", "MON", "ANT"},
                            {QStringLiteral("Cierre 2025"), 20250101, 20251231, 2, QStringLiteral("EJ24")});
}

class ProgramaCierreEjercicioTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaCierreEjercicioTest, ElAnoSeCierraDesdeLaCinta) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);

  QStringList enCinta, abiertas, registro;
  QString existencias, pyg, cierre, apertura, periodo24, periodo25;
  int lineas77 = -1, lineas29 = -1, lineas28 = -1, lineas27 = -1;
  QString descuadre28;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();

    // Stock: the proposal accepted, F1 posts it; the screen stays open.
    for (int n : {77, 29, 28, 27})
      if (HabilitadaEnCinta(principal, n)) enCinta << QString::number(n);
    principal.Cinta()->ClickenOpcion(77);
    if (auto* f = qobject_cast<TF77*>(principal.Pantalla(77))) {
      abiertas << QStringLiteral("77");
      Mensajes().Responder(true);
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("EJ24"));
      Teclado::Salir();
      lineas77 = f->FicheroTemporal->RecordCount();
      CapturarArtefacto(f, QStringLiteral("Pantalla77.png"));
      f->Periodo->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      if (LocalizarRegistro(20, QStringLiteral("EJ24")))
        existencias = Columna(20, "SEREXI") + '/' + Columna(20, "DOCEXI");
      if (principal.Pantalla(77)) registro << QStringLiteral("77 abierta");
      f->close();
      QCoreApplication::processEvents();
    }

    // Profit and loss, then yes to going on: screen 28 on the same period.
    principal.Cinta()->ClickenOpcion(29);
    if (auto* f = qobject_cast<TF29*>(principal.Pantalla(29))) {
      abiertas << QStringLiteral("29");
      Mensajes().Responder(true);
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("EJ24"));
      Teclado::Salir();
      lineas29 = f->FicheroTemporal->RecordCount();
      CapturarArtefacto(f, QStringLiteral("Pantalla29.png"));
      Mensajes().Responder(true);  // go on with the closing
      Mensajes().Responder(true);  // calculate it
      f->Periodo->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      if (LocalizarRegistro(20, QStringLiteral("EJ24")))
        pyg = Columna(20, "SERPER") + '/' + Columna(20, "DOCPER");
      // No window of the profit and loss is left behind.
      QCoreApplication::processEvents();
      if (principal.Pantalla(29)) registro << QStringLiteral("29 abierta");
      for (QMdiSubWindow* v : principal.findChildren<QMdiSubWindow*>())
        if (v->isVisible() && v->windowTitle().contains(QStringLiteral("Pérdidas y Ganancias")))
          registro << QStringLiteral("ventana ") + v->windowTitle();
    }
    if (auto* f = qobject_cast<TF28*>(principal.Pantalla(28))) {
      abiertas << QStringLiteral("28");
      registro << QStringLiteral("28 en ") + f->Periodo->Text().trimmed();
      lineas28 = f->FicheroTemporal->RecordCount();
      descuadre28 = QString::number(f->TotalDebe->Valor().toDouble(), 'f', 2) + '/' +
                    QString::number(f->TotalHaber->Valor().toDouble(), 'f', 2) + '/' +
                    QString::number(f->Descuadre->Valor().toDouble(), 'f', 2);
      CapturarArtefacto(f, QStringLiteral("Pantalla28.png"));
      f->Periodo->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      if (LocalizarRegistro(20, QStringLiteral("EJ24"))) {
        cierre = Columna(20, "SERCIE") + '/' + Columna(20, "DOCCIE") + '/' + Columna(20, "CER");
        periodo24 = Columna(20, "INI") + '/' + Columna(20, "FIN") + '/' + Columna(20, "MON") + '/' +
                    Columna(20, "MES") + '/' + Columna(20, "NOM");
      }
    }

    // The opening of the next period.
    principal.Cinta()->ClickenOpcion(27);
    if (auto* f = qobject_cast<TF27*>(principal.Pantalla(27))) {
      abiertas << QStringLiteral("27");
      Mensajes().Responder(true);
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("EJ25"));
      Teclado::Salir();
      lineas27 = f->FicheroTemporal->RecordCount();
      CapturarArtefacto(f, QStringLiteral("Pantalla27.png"));
      f->Periodo->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      if (LocalizarRegistro(20, QStringLiteral("EJ25"))) {
        apertura = Columna(20, "SERAPE") + '/' + Columna(20, "DOCAPE");
        periodo25 = Columna(20, "INI") + '/' + Columna(20, "ANT");
      }
    }
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  const std::string textos = Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(enCinta, (QStringList{"77", "29", "28", "27"}));
  EXPECT_EQ(abiertas, (QStringList{"77", "29", "28", "27"})) << textos;
  EXPECT_EQ(lineas77, 1);
  EXPECT_EQ(existencias, QStringLiteral("AU/1")) << textos;
  // Stock subaccount, purchases, variation, sales and the result.
  EXPECT_EQ(lineas29, 4) << textos;
  EXPECT_EQ(pyg, QStringLiteral("AU/2")) << textos;
  EXPECT_EQ(lineas28, 5) << textos;
  EXPECT_EQ(descuadre28, QStringLiteral("12800.00/12800.00/0.00"));
  EXPECT_EQ(cierre, QStringLiteral("AU/3/*")) << textos;
  // The period record's save wrote only its own columns.
  EXPECT_EQ(periodo24, QStringLiteral("20240101/20241231/2/P/Cierre 2024"));
  EXPECT_EQ(lineas27, 5) << textos;
  EXPECT_EQ(apertura, QStringLiteral("AU/1")) << textos;
  EXPECT_EQ(periodo25, QStringLiteral("20250101/EJ24"));
  EXPECT_TRUE(registro.contains(QStringLiteral("77 abierta")));
  EXPECT_TRUE(registro.contains(QStringLiteral("28 en EJ24")));
  EXPECT_FALSE(registro.contains(QStringLiteral("29 abierta"))) << registro.join(QLatin1Char(10)).toStdString();
  for (const QString& r : std::as_const(registro)) EXPECT_FALSE(r.startsWith(QStringLiteral("ventana "))) << r.toStdString();
  EXPECT_TRUE(Mensajes().Textos().contains(
      QStringLiteral("El Asiento de Pérdidas y Ganancias ha sido generado con los siguientes datos|Serie: AU. "
                     "Documento: 2")))
      << textos;
  EXPECT_TRUE(Mensajes().Textos().contains(
      QStringLiteral("El Asiento de Cierre ha sido generado con los siguientes datos|Serie: AU. Documento: 3")))
      << textos;
  EXPECT_TRUE(Mensajes().Textos().contains(
      QStringLiteral("El Asiento de Apertura ha sido generado con los siguientes datos|Serie: AU. Documento: 1")))
      << textos;
}

// Deleting from the screen: the stored entry shown without a question,
// the deletion asked, the entry and its rows gone, a blank series and 0 in
// the period record, the message, and the screen closed.
TEST_P(ProgramaCierreEjercicioTest, BorrarDesdeLaPantalla) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);
  QString generado, despues;
  int lineas = -1;
  bool asientoDespues = true, abierta = true;
  QStringList textos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    if (LeerPeriodo(QStringLiteral("EJ24"))) {
      TDatosCierre d;
      d.Tipo = TAsientoFinal::PerdidasGanancias;
      d.Periodo = QStringLiteral("EJ24");
      d.SerieAutomatica = ParametrosActual().SerieAutomatica;
      QString serie, error;
      int documento = 0;
      const TAsientoCierre pyg = CalcularPerdidasGanancias(PeriodoActual(), false, ParametrosActual().DigitosPlan,
                                                           ParametroCierre("PERGAN"));
      if (GenerarAsientoCierre(d, pyg, serie, documento, error)) generado = serie + '/' + QString::number(documento);
    }
    Mensajes().Limpiar();
    principal.Cinta()->ClickenOpcion(29);
    if (auto* f = qobject_cast<TF29*>(principal.Pantalla(29))) {
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("EJ24"));
      Teclado::Salir();
      lineas = f->FicheroTemporal->RecordCount();
      Mensajes().Responder(true);
      f->Barra1Funcion(2);
      QCoreApplication::processEvents();
      abierta = f->isVisible();
      asientoDespues = LocalizarRegistro3Claves(6, QStringLiteral("EJ24"), QStringLiteral("AU"), 1);
      if (LocalizarRegistro(20, QStringLiteral("EJ24"))) {
        QVariant v;
        LeerCampo(20, QStringLiteral("SERPER"), v);
        despues = '[' + v.toString() + "]/" + Columna(20, "DOCPER");
      }
    }
    textos = Mensajes().Textos();
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(generado, QStringLiteral("AU/1"));
  EXPECT_EQ(lineas, 3);
  EXPECT_EQ(textos, (QStringList{"¿Desea borrar el Asiento de Pérdidas y Ganancias ya generado?|",
                                 "El Asiento de Pérdidas y Ganancias ha sido borrado|"}))
      << textos.join('\n').toStdString();
  EXPECT_FALSE(asientoDespues);
  EXPECT_EQ(despues, QStringLiteral("[ ]/0"));
  EXPECT_FALSE(abierta);
}

// Without a result subaccount in the parameters the calculation is refused
// and nothing is proposed; without D-ledger access the ledger option is
// not shown.
TEST_P(ProgramaCierreEjercicioTest, SinCuentaDeResultadoNoSePropone) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);
  int lineas = -1;
  bool dobleOculto = false;
  QStringList textos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    InsertarRegistroConCampos(12, {QStringLiteral("1")}, {"PERGAN"}, {QString()});
    ParametrosActual().AccesoaB = false;
    Mensajes().Limpiar();
    principal.Cinta()->ClickenOpcion(29);
    if (auto* f = qobject_cast<TF29*>(principal.Pantalla(29))) {
      dobleOculto = f->Doble->isHidden();
      Mensajes().Responder(true);
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("EJ24"));
      Teclado::Salir();
      lineas = f->FicheroTemporal->RecordCount();
      textos = Mensajes().Textos();
      Mensajes().Responder(true);
      f->close();
    }
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(dobleOculto);
  EXPECT_EQ(lineas, 0);
  EXPECT_EQ(textos, (QStringList{"El Asiento de Pérdidas y Ganancias no está calculado|¿Desea realizar el cálculo?",
                                 "No se ha indicado la cuenta de Pérdidas y Ganancias en Parámetros|"}))
      << textos.join('\n').toStdString();
}

// The proposed lines are shown in the grid for review, their balances as
// amounts, the name's column without a title; F1 pressed where the calculation left the focus posts
// the entry.
TEST_P(ProgramaCierreEjercicioTest, LasLineasPropuestasSeVenYF1Graba) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);
  int lineas = -1, filas = -1;
  QStringList cabecera, primera, importes;
  QString pyg, textos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    principal.Cinta()->ClickenOpcion(29);
    if (auto* f = qobject_cast<TF29*>(principal.Pantalla(29))) {
      Mensajes().Responder(true);
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("EJ24"));
      Teclado::Salir();
      lineas = f->FicheroTemporal->RecordCount();
      const QAbstractItemModel* m = f->Tabla1->model();
      filas = m->rowCount();
      for (int c = 0; c < m->columnCount(); ++c)
        cabecera << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
      if (filas > 0)
        for (int c = 0; c < m->columnCount(); ++c) primera << m->index(0, c).data().toString().trimmed();
      for (int r = 0; r < filas; ++r)
        for (int c = 2; c < 4 && c < m->columnCount(); ++c) importes << m->index(r, c).data().toString().trimmed();
      Mensajes().Responder(false);  // not on to the closing
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      if (LocalizarRegistro(20, QStringLiteral("EJ24")))
        pyg = Columna(20, "SERPER") + '/' + Columna(20, "DOCPER");
      textos = Mensajes().Textos().join('\n');
      if (principal.Pantalla(29)) f->close();
    }
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_GT(lineas, 0);
  EXPECT_EQ(filas, lineas);
  EXPECT_EQ(cabecera, (QStringList{"Subcuenta", "", "Debe", "Haber"}));
  ASSERT_EQ(primera.size(), 4);
  EXPECT_FALSE(primera[0].isEmpty());
  EXPECT_FALSE(primera[1].isEmpty());
  // The balances read as the totals do: thousands points and two decimals.
  EXPECT_TRUE(importes.contains(QStringLiteral("3.000,00"))) << importes.join(' ').toStdString();
  EXPECT_TRUE(importes.contains(QStringLiteral("5.000,00"))) << importes.join(' ').toStdString();
  for (const QString& i : std::as_const(importes))
    EXPECT_TRUE(i.endsWith(QStringLiteral(",00"))) << i.toStdString();
  EXPECT_EQ(pyg, QStringLiteral("AU/1")) << textos.toStdString();
}

// Opening a year not created yet, as a newcomer does: the year typed and
// left. "Periodo contable inexistente" says where a period is created, and
// no period is made. (The same check before a save is the closing
// engine's, tested with it.)
TEST_P(ProgramaCierreEjercicioTest, AperturaDeUnPeriodoInexistenteDiceDondeCrearlo) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);
  QStringList textos;
  bool abierta = false, creado = true;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    principal.Cinta()->ClickenOpcion(27);
    if (auto* f = qobject_cast<TF27*>(principal.Pantalla(27))) {
      abierta = true;
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("EJ26"));
      Teclado::Salir();
      QCoreApplication::processEvents();
      textos = Mensajes().Textos();
      creado = LocalizarRegistro(20, QStringLiteral("EJ26"));
      // The year typed is a change: closing asks, and yes closes.
      Mensajes().Responder(true);
      f->close();
      QCoreApplication::processEvents();
    }
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_FALSE(creado);
  const QString mensaje =
      QStringLiteral("Periodo contable inexistente|Puede crearlo en Plan de Cuentas > Ficheros > Periodos Contables");
  EXPECT_TRUE(textos.contains(mensaje)) << textos.join('\n').toStdString();
  for (const QString& t : std::as_const(textos)) {
    if (t.startsWith(QStringLiteral("Periodo contable inexistente"))) {
      EXPECT_EQ(t, mensaje);
    }
  }
}

// The name of the control that holds the focus: an edit inside a field
// answers with its field's name.
QString NombreFoco() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w->objectName();
  return QStringLiteral("<ninguno>");
}

// With its stored entry loaded, a closing screen shows the "?" button that
// opens that entry; Tab goes round the screen's fields, the lines' too,
// and never stops on it, where the keys typed would be lost.
struct TCasoBotonAsiento {
  const char* Nombre;
  int Pantalla;
  TAsientoFinal Tipo;
};

class BotonAsientoCierre : public ::testing::TestWithParam<TCasoBotonAsiento> {};

TEST_P(BotonAsientoCierre, ElTabuladorNoSeParaEnElBotonDelAsiento) {
  const TCasoBotonAsiento& c = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString generado;
  bool visible = false;
  QStringList recorrido;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    if (LeerPeriodo(QStringLiteral("EJ24"))) {
      TDatosCierre d;
      d.Tipo = c.Tipo;
      d.Periodo = QStringLiteral("EJ24");
      d.SerieAutomatica = ParametrosActual().SerieAutomatica;
      const int digitos = ParametrosActual().DigitosPlan;
      const TAsientoCierre asiento =
          c.Tipo == TAsientoFinal::Cierre
              ? CalcularCierre(PeriodoActual(), false, digitos)
              : CalcularPerdidasGanancias(PeriodoActual(), false, digitos, ParametroCierre("PERGAN"));
      QString serie, error;
      int documento = 0;
      if (GenerarAsientoCierre(d, asiento, serie, documento, error))
        generado = serie + '/' + QString::number(documento);
    }
    Mensajes().Limpiar();
    principal.Cinta()->ClickenOpcion(c.Pantalla);
    if (auto* f = qobject_cast<TPantallaCierre*>(principal.Pantalla(c.Pantalla))) {
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("EJ24"));
      Teclado::Salir();
      visible = f->BotonAsiento->isVisible();
      // Once round from the period.
      f->Periodo->Foco();
      for (int i = 0; i < 40; ++i) {
        Teclado::Salir();
        const QString nombre = NombreFoco();
        if (nombre == QLatin1String("Periodo")) break;
        recorrido << nombre;
      }
      Mensajes().Responder(true);
      f->close();
      QCoreApplication::processEvents();
    }
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(generado, QStringLiteral("AU/1"));
  EXPECT_TRUE(visible);
  EXPECT_TRUE(recorrido.contains(QStringLiteral("Subcuenta"))) << recorrido.join(' ').toStdString();
  EXPECT_FALSE(recorrido.contains(QStringLiteral("BotonAsiento"))) << recorrido.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pantallas, BotonAsientoCierre,
                         ::testing::Values(TCasoBotonAsiento{"Cierre", 28, TAsientoFinal::Cierre},
                                           TCasoBotonAsiento{"PerdidasYGanancias", 29,
                                                             TAsientoFinal::PerdidasGanancias}),
                         [](const ::testing::TestParamInfo<TCasoBotonAsiento>& i) {
                           return std::string(i.param.Nombre);
                         });

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the closing engine's tests.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaCierreEjercicioTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
