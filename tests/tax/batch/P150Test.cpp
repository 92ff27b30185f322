// Screen 150 on the client companies of a temporary installation (local
// engine): the bank's reply read into the work table by its name as
// typed, or as the chooser gave it; the codes loaded only after the
// confirmation and only where the reply line matches the return, with the
// closing count and the list of lines left out; "Eliminar línea"; the
// error codes' look-up.

#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/FormularioConsulta.h"
#include "support/EmpresasClientesPrueba.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "tax/batch/P150.h"

namespace {

// A reply line by the reader's positions: 8-10 model, 11-14 year, 15-16
// period, 19-27 tax id, 28-57 name, 58-59 partner, 60-65 company (where the
// request writes them), 75-86 amount in cents, 141-162 the code, 163-167
// the error.
QByteArray LineaRespuesta(const char* Modelo, const char* Periodo, const char* NIF, const char* Empresa,
                          const char* Importe, const char* NRC, const char* Error) {
  QByteArray l = "05" + QByteArray("00001") + Modelo + "2015" + Periodo + "EI" + NIF;
  l += QByteArray("NOMBRE DE LA EMPRESA").leftJustified(30, ' ');
  l += "00";
  l += QByteArray(Empresa).leftJustified(6, ' ');
  l += QByteArray(9, ' ');
  l += Importe;
  l += QByteArray(54, ' ');
  l += QByteArray(NRC).leftJustified(22, ' ');
  l += Error;
  return l.leftJustified(255, ' ');
}

class F150Respuesta : public TEmpresasClientesPrueba {
 protected:
  void SetUp() override {
    TEmpresasClientesPrueba::SetUp();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 199, 2015, 2, 531.00, 2));
    ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP2"), 199, 2015, 2, 80.00, 2, QStringLiteral("VALIDO")));
    // Header, three replies and the totals, with LF and CR LF line ends;
    // the file's name has capitals and small letters.
    nombre = QDir(carpeta.path()).filePath(QStringLiteral("Respuesta_NRC.txt"));
    QFile fichero(nombre);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write("02 cabecera\r\n" +
                  LineaRespuesta("111", "2T", "B12345674", "EMP1", "000000053100", "1111111111AAAAAAAAAA22", "00000") +
                  "\n" + LineaRespuesta("111", "02", "J99216582", "EMP2", "000000008000", "", "00021") + "\r\n" +
                  LineaRespuesta("111", "2T", "A11111119", "EMP123", "000000012345", "NRCAJENO", "00000") + "\r\n" +
                  "08 totales\r\n");
  }
  void TearDown() override {
    f.reset();
    FijarReloj(MomentoPrueba());
    TEmpresasClientesPrueba::TearDown();
  }
  void Abrir() {
    f = std::make_unique<TF150>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  void Leer(const QString& Nombre) {
    f->NombreFichero->setValor(Nombre);
    f->Barra1Funcion(11);
  }
  QString NRC(const char* Empresa) {
    return Leer(QString::fromLatin1(Empresa), 199, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1")},
                QStringLiteral("NRC"));
  }
  using TEmpresasClientesPrueba::Leer;

  QTemporaryDir carpeta;
  QString nombre;
  std::unique_ptr<TF150> f;
};

TEST_P(F150Respuesta, LeeLasLineas05PorSuNombreTalCual) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  EXPECT_TRUE(f->PrimerPaso);
  EXPECT_EQ(f->Barra1->Fichero(), f->NumFicheroTabla);
  Mensajes().Limpiar();
  Leer(nombre);
  EXPECT_EQ(Mensajes().Textos(), QStringList{});
  const QList<TLineaRespuestaNRC> l = f->LineasTabla();
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(f->NombreFichero->Valor().toString(), nombre);
  EXPECT_EQ(l[0].Codigo, 1);
  EXPECT_EQ(l[0].Empresa.trimmed(), QStringLiteral("EMP1"));
  EXPECT_EQ(l[0].Modelo, QStringLiteral("111"));
  EXPECT_EQ(l[0].Ejercicio, 2015);
  EXPECT_EQ(l[0].Periodo, QStringLiteral("2T"));
  EXPECT_EQ(llround(l[0].Importe * 100), 53100);
  EXPECT_EQ(l[0].NRC.trimmed(), QStringLiteral("1111111111AAAAAAAAAA22"));
  EXPECT_EQ(l[0].Error, QStringLiteral("0"));
  EXPECT_EQ(l[1].Codigo, 2);
  EXPECT_EQ(l[1].Error, QStringLiteral("21"));
  // The company column holds six characters.
  EXPECT_EQ(l[2].Empresa, QStringLiteral("EMP123"));
  EXPECT_EQ(llround(l[2].Importe * 100), 12345);
  EXPECT_EQ(f->Tabla1->model()->rowCount(), 3);

  // The name upper-cased is another file: not found, the name cleared and
  // the table as it was.
  Mensajes().Limpiar();
  Leer(nombre.toUpper());
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("No se encuentra el fichero indicado|")});
  EXPECT_EQ(f->NombreFichero->Valor().toString(), QString());
  EXPECT_EQ(f->LineasTabla().size(), 3);
  Mensajes().Limpiar();
  Leer(QString());
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Faltan datos para leer fichero de respuesta N.R.C.|")});
  EXPECT_EQ(f->LineasTabla().size(), 3);
}

// Leaving the name typed in reads the file (a name of the working folder,
// its case kept).
TEST_P(F150Respuesta, SalirDelNombreTecleadoLeeElFichero) {
  const QString antes = QDir::currentPath();
  ASSERT_TRUE(QFile::copy(nombre, QDir(carpeta.path()).filePath(QStringLiteral("Respuesta.txt"))));
  ASSERT_TRUE(QDir::setCurrent(carpeta.path()));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  f->NombreFichero->Foco();
  Teclado::Teclear(QStringLiteral("Respuesta.txt"));
  // Leaving for the grid, as a click on it does.
  f->Tabla1->setFocus();
  QCoreApplication::processEvents();
  QDir::setCurrent(antes);
  EXPECT_EQ(f->NombreFichero->Valor().toString(), QStringLiteral("Respuesta.txt"))
      << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(f->LineasTabla().size(), 3);
}

// The chooser's file is taken as given and read at once.
TEST_P(F150Respuesta, ElFicheroElegidoSeLee) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  f->DialogoAbrir = [this] { return nombre; };
  f->BotonFicheroClick();
  EXPECT_EQ(f->NombreFichero->Valor().toString(), nombre);
  EXPECT_EQ(f->LineasTabla().size(), 3);
}

// A no loads nothing; a yes writes EMP1's code, keeps EMP2's valid code
// against the error line, and lists the two lines it did not load after
// the count.
TEST_P(F150Respuesta, IncorporaSoloLosValidosYListaLosDemas) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Leer(nombre);
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  EXPECT_EQ(f->IncorporarNRC(), -1);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("El proceso cargará los N.R.C. válidos a los modelos "
                                                            "correspondientes|Confirme que desea continuar")});
  EXPECT_FALSE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_EQ(NRC("EMP1"), QString());

  Mensajes().Limpiar();
  Mensajes().Responder(true);
  f->Barra1Funcion(1);
  EXPECT_EQ(NRC("EMP1"), QStringLiteral("1111111111AAAAAAAAAA22"));
  EXPECT_EQ(NRC("EMP2"), QStringLiteral("VALIDO"));
  ASSERT_EQ(Mensajes().Textos().size(), 2);
  EXPECT_EQ(Mensajes().Textos()[1], QStringLiteral("N.R.C. incorporados: 1|"
                                                   "Línea 2. EMP2. Modelo 111: código de error 21\n"
                                                   "Línea 3. EMP123. Modelo 111: ") +
                                        TextoContabilidadNoLeida(QStringLiteral("EMP123")));
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  EXPECT_FALSE(a->ExisteAplicacion[8]);
  // The table stays as read.
  EXPECT_EQ(f->LineasTabla().size(), 3);
}

// "Eliminar línea" drops the line chosen in the grid; the loading then
// leaves it alone.
TEST_P(F150Respuesta, EliminarLineaYLaLineaNoSeCarga) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Leer(nombre);
  f->Tabla1->setCurrentIndex(f->Tabla1->model()->index(0, 0));
  f->Tabla1->CellClick(0);
  EXPECT_EQ(f->Codigo->Ve(), 1);
  f->Barra2Funcion(1);
  const QList<TLineaRespuestaNRC> l = f->LineasTabla();
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].Codigo, 2);
  Mensajes().Responder(true);
  f->Barra1Funcion(1);
  EXPECT_EQ(NRC("EMP1"), QString());
}

// Function 16 opens the look-up of the reply's error codes: table 907
// restricted to type 3000.
TEST_P(F150Respuesta, LosCodigosDeErrorSonLaTabla907Tipo3000) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  bool abierta = false;
  AlMostrarseModal([&](QWidget* w) {
    abierta = w->isVisible();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  f->Barra1Funcion(16);
  EXPECT_TRUE(abierta);
  ASSERT_NE(f->TablaErrores->VentanaConsulta(), nullptr);
  EXPECT_EQ(f->TablaErrores->VentanaConsulta()->Fichero, 907);
  EXPECT_EQ(f->TablaErrores->VentanaConsulta()->ValorPrimero.toString(), QStringLiteral("3000"));
}

INSTANTIATE_TEST_SUITE_P(Local, F150Respuesta, ::testing::Values(mbLocal), NombreMotorClientes);

}  // namespace
