// The whole program, offscreen, on the demonstration company (local
// engine) with the client companies EMP1 to EMP4 beside it: "Generación de
// modelos por lotes" (151) opened from the menu reads EMP1's Modelo 111 of
// the second quarter of 2015 paid by debit with its code and writes the
// batch file and the payment-code file; the screen is saved as a picture.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "platform/rtl/Reloj.h"
#include "shell/P00.h"
#include "support/EmpresasClientesPrueba.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "tax/batch/P151.h"

namespace {

// Yields an empty array when the file cannot be opened, so an output that was not written fails
// the checks on its content, with 0 line ends instead of 1.
QByteArray Bytes(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ProgramaLotes, El111DelTrimestreDesdeElMenu) {
  // Set before the program starts, so that it runs on 15 July 2015, the same day as the FECEMI
  // stored below.
  FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal);
  bool abierta = false;
  int lineas = 0;
  QStringList mensajes;
  QByteArray lote, nrc;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion* a = ObtenerAplicacion();
    CrearEmpresasClientes(*a);
    // The key values 2015, 2 and 1 reappear in the year, period and model typed on the screen
    // further down.
    GrabarEmpresaCliente(*a, QStringLiteral("EMP1"), 199, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1")},
                         {{QStringLiteral("IMPING"), 531.00}, {QStringLiteral("MODPAG"), 2},
                          {QStringLiteral("NRC"), QStringLiteral("1234567890ABCDEF123456")},
                          {QStringLiteral("CAS28"), 531.00}, {QStringLiteral("FECEMI"), 20150715}});
    // Must precede the generation: both files are read back from this temporary folder, which is
    // deleted with the test.
    ParametrosActual().RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    if (!ElegirMenu(principal, QStringLiteral("Generación de modelos por lotes"))) return;
    auto* f = qobject_cast<TF151*>(principal.Pantalla(151));
    if (!f) return;
    abierta = true;
    QCoreApplication::processEvents();
    f->Ano->setValor(2015);
    f->Periodo->setValor(2);
    f->Modelo->setValor(1);
    f->TipoDocumentos->setValor(1);
    // Drops the messages of the start-up and the opening, so that those copied below come from the
    // two functions alone.
    Mensajes().Limpiar();
    // Function 11 fills the table and function 1 writes the files, so the rows are counted between
    // them.
    f->Barra1Funcion(11);
    lineas = f->Tabla1->model()->rowCount();
    f->Barra1Funcion(1);
    mensajes = Mensajes().Textos();
    // The name carries period 2, year 2015 and form 111.
    lote = Bytes(carpeta.filePath(QStringLiteral("P2_2015.111")));
    nrc = Bytes(carpeta.filePath(QStringLiteral("P2_2015_111.NRC")));
    CapturarArtefacto(f, QStringLiteral("Pantalla151.png"));
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  // Comes before the ASSERT, which leaves the test on failure and would otherwise leave the 2015
  // clock to later tests.
  FijarReloj(MomentoPrueba());
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(lineas, 1);
  // Compares a whole message, both paths included, not a fragment of one.
  EXPECT_TRUE(mensajes.contains(QStringLiteral("Se ha generado con éxito el fichero de declaraciones ") +
                                carpeta.filePath(QStringLiteral("P2_2015.111")) +
                                QStringLiteral("|y el fichero de NRC ") +
                                carpeta.filePath(QStringLiteral("P2_2015_111.NRC"))))
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(lote.count("\r\n"), 1);
  EXPECT_TRUE(lote.contains("B12345674"));
  EXPECT_EQ(nrc.count("\r\n"), 1);
  EXPECT_TRUE(nrc.contains("1234567890ABCDEF123456"));
}

}  // namespace
