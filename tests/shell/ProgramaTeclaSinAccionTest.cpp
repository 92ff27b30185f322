// The whole program, offscreen, on the local engine: a run key of a
// return's screen that cannot run says why, and nothing runs with a key
// field empty. A year typed over the one held and the key pressed at once
// (the save, the file of the 349, the draft of the 202) leave the rest of
// the key to be given: "Faltan datos para grabar registro" once, the focus
// on the first key field left empty, nothing written. F7 on the returns
// whose draft is an option of "Listados" says where it is. The 202 with
// another year typed over a stored return and F6 points at each missing
// key field in turn and writes no file until the key is whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/Modelo202Programa.h"
#include "support/widgets/Teclado.h"
#include "tax/corporate/FormularioModelo202_2014.h"

namespace {

constexpr const char* kFaltanDatos = "Faltan datos para grabar registro|";

// A field by its own name or that of the named control it is part of.
QString NombreCampo(const QWidget* w) {
  for (const QWidget* c = w; c; c = c->parentWidget())
    if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_"))) return c->objectName();
  return QStringLiteral("(none)");
}

QString Foco() { return NombreCampo(QApplication::focusWidget()); }

// The rows of a company file.
int Filas(int Fichero) {
  const TConsultaAbierta q(AbrirConsulta(Fichero, QString(), QStringLiteral("*"), 0, TCadenaFiltro{}));
  return q ? q->RecordCount() : -1;
}

// The messages shown since the last call, forgotten once read.
QStringList Avisos() {
  const QStringList r = Mensajes().Textos();
  Mensajes().Limpiar();
  return r;
}

// The program of version 15.3.0 on 15/07/2015, with the periods 2014 and
// 2015 and quarterly returns; every question answered with its preset
// answer (calculate).
class TEntornoModelos {
 public:
  TEntornoModelos() : entorno(mbLocal, 1280, 1024) {
    for (int f : {6, 12, 20, 140, 162, 199, 415, 425, 426, 427, 431, 432, 433, 440, 441, 481, 482})
      tablas_catalogo::ColumnasInstaladas(f);
    entorno.Raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"),
                          {QStringLiteral("Contabilidad General,15.3.0,,")});
  }
  ~TEntornoModelos() { FijarReloj(MomentoPrueba()); }

  // Runs the program with screen Pantalla open and Trabajar on it.
  int Ejecutar(int Pantalla, const std::function<void(TF00&, QWidget*)>& Trabajar) {
    entorno.Opciones.AlEntrar = [&](TF00& principal) {
      FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
      principal.Aplicacion1->VersionPrograma = 15300;
      for (const int a : {2014, 2015})
        InsertarEnPrograma(20, {{"COD", QString::number(a)}, {"NOM", QStringLiteral("Año %1").arg(a)},
                                {"INI", a * 10000 + 101}, {"FIN", a * 10000 + 1231}, {"MON", 2}});
      DatosPrincipal().AnoVersion1 = 2015;
      ParametrosActual().ModelosMensuales = false;
      principal.Cinta()->ClickenOpcion(Pantalla);
      QWidget* f = principal.Pantalla(Pantalla);
      if (!f) {
        ADD_FAILURE() << "screen " << Pantalla << " did not open\n" << Mensajes().Textos().join('\n').toStdString();
      } else {
        Avisos();
        Trabajar(principal, f);
      }
      Mensajes().Responder(true);  // closed without saving what is left
      principal.close();
    };
    return entorno.Ejecutar();
  }

 private:
  TEntornoPrograma entorno;
};

// ---- A key field left empty ----

struct CasoClave {
  const char* nombre;
  int pantalla;
  int fichero;           // the return's file
  Qt::Key tecla;         // the key that saves first
  const char* tecleado;  // a year other than the one proposed
  const char* vacio;     // the key field the year's exit leaves empty first
};

class ProgramaTeclaClaveIncompleta : public ::testing::TestWithParam<CasoClave> {};

// The year typed over the return proposed and the key at once: the year's
// exit leaves the other key fields to be given, and the key says so with
// the focus on the first of them; nothing is written.
TEST_P(ProgramaTeclaClaveIncompleta, LaTeclaDiceQueFaltanDatosYLlevaAlCampoVacio) {
  const CasoClave& c = GetParam();
  QStringList avisos;
  QString ano, foco;
  int filas = -1;
  TEntornoModelos entorno;
  EXPECT_EQ(entorno.Ejecutar(c.pantalla,
                             [&](TF00&, QWidget* f) {
                               auto* barra = f->findChild<TBarra*>(QStringLiteral("Barra1"));
                               ASSERT_TRUE(barra && barra->CampoClave(1));
                               barra->CampoClave(1)->Foco();
                               Teclado::Teclear(QString::fromLatin1(c.tecleado));
                               Teclado::Pulsar(c.tecla);
                               QCoreApplication::processEvents();
                               avisos = Avisos();
                               ano = barra->CampoClave(1)->Text();
                               foco = Foco();
                               filas = Filas(c.fichero);
                             }),
            0);
  EXPECT_EQ(avisos.join('\n').toStdString(), kFaltanDatos);
  EXPECT_EQ(ano.toStdString(), c.tecleado);
  EXPECT_EQ(foco.toStdString(), c.vacio);
  EXPECT_EQ(filas, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pantallas, ProgramaTeclaClaveIncompleta,
    ::testing::Values(CasoClave{"Modelo111", 148, 199, Qt::Key_F1, "2014", "Periodo"},
                      CasoClave{"Modelo115", 116, 162, Qt::Key_F1, "2014", "Periodo"},
                      CasoClave{"Modelo303", 270, 440, Qt::Key_F1, "2014", "Periodo"},
                      CasoClave{"Modelo347", 52, 425, Qt::Key_F1, "2015", "TipoDeclaracion"},
                      CasoClave{"Modelo349Fichero", 144, 432, Qt::Key_F7, "2014", "TipoDeclaracion"},
                      CasoClave{"Modelo390", 140, 481, Qt::Key_F1, "2015", "TipoDeclaracion"},
                      CasoClave{"Modelo202Borrador", 155, 431, Qt::Key_F7, "2014", "Periodo"}),
    [](const ::testing::TestParamInfo<CasoClave>& i) { return std::string(i.param.nombre); });

// ---- F7 where the draft is an option of "Listados" ----

struct CasoBorrador {
  const char* nombre;
  int pantalla;
  int fichero;
};

class ProgramaTeclaBorrador : public ::testing::TestWithParam<CasoBorrador> {};

constexpr const char* kBorradorEnListados = "El borrador del modelo se obtiene en Listados|opción Borrador del modelo";

// On the return of 2015 2T, new and once saved, F7 says where the draft
// is, and neither saves nor prints.
TEST_P(ProgramaTeclaBorrador, F7DiceDondeEstaElBorradorAntesYDespuesDeGrabar) {
  const CasoBorrador& c = GetParam();
  QStringList antes, despues;
  int filasAntes = -1, filasGrabado = -1, filasDespues = -1;
  TEntornoModelos entorno;
  EXPECT_EQ(entorno.Ejecutar(c.pantalla,
                             [&](TF00&, QWidget*) {
                               Teclado::Pulsar(Qt::Key_F7);
                               QCoreApplication::processEvents();
                               antes = Avisos();
                               filasAntes = Filas(c.fichero);
                               Teclado::Pulsar(Qt::Key_F1);
                               QCoreApplication::processEvents();
                               Avisos();
                               filasGrabado = Filas(c.fichero);
                               Teclado::Pulsar(Qt::Key_F7);
                               QCoreApplication::processEvents();
                               despues = Avisos();
                               filasDespues = Filas(c.fichero);
                             }),
            0);
  EXPECT_EQ(antes.join('\n').toStdString(), kBorradorEnListados);
  EXPECT_EQ(filasAntes, 0);
  EXPECT_EQ(filasGrabado, 1);
  EXPECT_EQ(despues.join('\n').toStdString(), kBorradorEnListados);
  EXPECT_EQ(filasDespues, 1);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, ProgramaTeclaBorrador,
                         ::testing::Values(CasoBorrador{"Modelo303", 270, 440}, CasoBorrador{"Modelo111", 148, 199}),
                         [](const ::testing::TestParamInfo<CasoBorrador>& i) { return std::string(i.param.nombre); });

// ---- Modelo 202: another year over a stored return, and F6 ----

QString CarpetaAgencia() {
  return QDir::temp().filePath(QStringLiteral("duvuro_tecla_sin_accion_%1").arg(QCoreApplication::applicationPid()));
}

// The files written to the agency's folder.
QString FicherosAgencia() { return QDir(CarpetaAgencia()).entryList(QDir::Files, QDir::Name).join('|'); }

// Chooses the first option of a list field by keys and leaves it by Tab.
void PrimeraOpcion(TEntrada* Campo) {
  Campo->Foco();
  for (int i = 0; i < 3 && Campo->Valor().toInt() != 1; ++i) Teclado::Pulsar(Qt::Key_Down);
  Teclado::Salir();
  QCoreApplication::processEvents();
}

void Pulsar(Qt::Key Tecla) {
  Teclado::Pulsar(Tecla);
  QCoreApplication::processEvents();
}

// 2014 1P stored; 2015 typed and F6 at once: the period is asked for;
// the period given by keys and F6 at once: the kind is asked for, and F6
// again asks for it again: no 2015 return and no file. The kind chosen
// by the arrows where the focus was left and F6 write the file of 2015 1P.
TEST(ProgramaTeclaModelo202, ElEjercicioTecleadoYF6PidenCadaCampoDeLaClaveSinGenerar) {
  QDir(CarpetaAgencia()).removeRecursively();
  QDir().mkpath(CarpetaAgencia());
  struct TPaso {
    QStringList avisos;
    QString foco, ficheros;
    int filas = -1;
  };
  TPaso guardado, sinPeriodo, sinTipo, otraVez, completo;
  TEntornoModelos entorno;
  EXPECT_EQ(entorno.Ejecutar(155,
                             [&](TF00&, QWidget* w) {
                               auto* f = qobject_cast<TFModelo202_2014*>(w);
                               ASSERT_TRUE(f);
                               EmpresaModelo202(CarpetaAgencia());
                               if (TAplicacion* a = ObtenerAplicacion()) a->PDFReader = false;
                               f->AnoVersion = qMax(f->AnoVersion, 2015);
                               const auto paso = [&] {
                                 return TPaso{Avisos(), Foco(), FicherosAgencia(), Filas(431)};
                               };
                               // 2014 1P by keys, calculated and saved.
                               f->Ejercicio->Foco();
                               Teclado::Teclear(QStringLiteral("2014"));
                               Teclado::Salir();
                               PrimeraOpcion(f->Periodo);
                               PrimeraOpcion(f->TipoDeclaracion);
                               Pulsar(Qt::Key_F1);
                               guardado = paso();
                               f->Ejercicio->Foco();
                               Teclado::Teclear(QStringLiteral("2015"));
                               Pulsar(Qt::Key_F6);
                               sinPeriodo = paso();
                               for (int i = 0; i < 3 && f->Periodo->Valor().toInt() != 1; ++i)
                                 Teclado::Pulsar(Qt::Key_Down);
                               Teclado::Salir();
                               Pulsar(Qt::Key_F6);
                               sinTipo = paso();
                               Pulsar(Qt::Key_F6);
                               otraVez = paso();
                               for (int i = 0; i < 3 && f->TipoDeclaracion->Valor().toInt() != 1; ++i)
                                 Teclado::Pulsar(Qt::Key_Down);
                               Pulsar(Qt::Key_F6);
                               completo = paso();
                             }),
            0);
  QDir(CarpetaAgencia()).removeRecursively();
  EXPECT_EQ(guardado.filas, 1) << guardado.avisos.join('\n').toStdString();
  EXPECT_EQ(sinPeriodo.avisos.join('\n').toStdString(), kFaltanDatos);
  EXPECT_EQ(sinPeriodo.foco.toStdString(), "Periodo");
  EXPECT_EQ(sinPeriodo.ficheros.toStdString(), "");
  EXPECT_EQ(sinTipo.avisos.join('\n').toStdString(), kFaltanDatos);
  EXPECT_EQ(sinTipo.foco.toStdString(), "TipoDeclaracion");
  EXPECT_EQ(sinTipo.ficheros.toStdString(), "");
  EXPECT_EQ(sinTipo.filas, 1);
  EXPECT_EQ(otraVez.avisos.join('\n').toStdString(), kFaltanDatos);
  EXPECT_EQ(otraVez.foco.toStdString(), "TipoDeclaracion");
  EXPECT_EQ(otraVez.ficheros.toStdString(), "");
  EXPECT_EQ(otraVez.filas, 1);
  EXPECT_EQ(completo.ficheros.toStdString(), "DEMO_202_2015_1P.202") << completo.avisos.join(QLatin1Char(10)).toStdString() << " foco " << completo.foco.toStdString();
  EXPECT_EQ(completo.filas, 2);
}

}  // namespace
