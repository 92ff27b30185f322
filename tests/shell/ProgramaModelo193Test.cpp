// The whole program, offscreen, on the local engine, as release 15.3 with
// the clock on 15 July 2015: the tiny company's capital-income invoice of
// 2014 and its partner's dividends written into the demonstration company,
// the ribbon entry "Modelo 193" opens screen 125 on 2014, the return is
// calculated, function 7 saves it and writes the agency file (its
// perceptor record compared with the expected one), function 10 prints
// every certificate into one PDF, and the screen is saved as a picture.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/SalidasInformes.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "tax/withholding/P125.h"

namespace {

// The perceptor record of the invoice's line: the design from 2011, 500
// characters.
QByteArray RegistroEsperado() {
  // A store of blanks from which left(n) cuts each empty field; the longest one needed is 252.
  const QByteArray blancos(300, ' ');
  // Starting from a QByteArray makes each + join byte arrays, as two plain literals cannot be
  // added. The base of 1,000.00 is 0000000100000 in cents, the rate 2100 and the withholding of
  // 210.00 is 0000000021000. "08" is the province of postal code 8001, stored as a number without
  // its leading zero.
  return QByteArray("2193") + "2014" + "B12345674" + "A11111119" + blancos.left(9) +
         QByteArray("SUMINISTROS NANDU SA").leftJustified(40, ' ') + " " + "08" + "0" + blancos.left(12) + "C" +
         "04" + "0" + blancos.left(21) + " " + "0000" + "1" + "0000000100000" + "   " + "0000000000000" +
         "0000000100000" + "2100" + "0000000021000" + blancos.left(13) + blancos.left(13) + "S" + "00000000" +
         "00000000" + "000000000000" + "000000000000" + blancos.left(252);
}

// Two sources feed the return: a supplier's invoice in table 6 and a partner's dividends, which
// are found in the ledger lines of table 7. Each must give one line and, later, one certificate.
TEST(ProgramaModelo193, SeAbreDesdeLaCintaCalculaEscribeElFicheroYUneLosCertificados) {
  for (int f : {6, 7, 33, 415, 418, 419}) tablas_catalogo::ColumnasInstaladas(f);
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  // The release is given in this file, written before the program starts, and not set on the
  // application from the handler.
  entorno.Raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"),
                        {QStringLiteral("Contabilidad General,15.3.0,,")});
  bool habilitada = false, abierta = false;
  int ejercicio = 0;
  QString empresa, unido;
  QStringList calculadas, mensajes, documentos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // Set inside the handler, so the clock changes once the program is already running, and given
    // up at the handler's end.
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    InsertarEnPrograma(415, {{"COD", "40000123"}, {"NOM", "SUMINISTROS NANDU SA"}, {"NIF", "A11111119"}, {"TIP", 2},
                             {"POS", 8001}});
    InsertarEnPrograma(6, {{"EJE", "2014"}, {"SER", "FR"}, {"COD", 15}, {"ASI", 15}, {"FEC", 20141110},
                           {"DES", "Factura"}, {"ASITIP", 2}, {"TIPRET", 6}, {"CLIPRO", "40000123"},
                           {"CIFCLI", "A11111119"}, {"NOMCLI", "SUMINISTROS NANDU SA"}, {"BASRET", 1000.0},
                           {"PORRET", 21.0}, {"CUORET", 210.0}, {"DOB", " "}});
    // DIVPAG holds the partner's dividend account, the link to the ledger lines below.
    InsertarEnPrograma(33, {{"COD", 1}, {"NUM", 1}, {"NOMCOM", "PEREZ GARCIA MARIA"}, {"NIF", "25296158E"},
                            {"LET", "PERE"}, {"SOCIO", "*"}, {"SOCPOR", 100.0}, {"DIVPAG", "52600001"},
                            {"POS", 28013}});
    // The gross dividend: 1,000 debited to the partner's own account.
    InsertarEnPrograma(7, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 1}, {"LIN", 1}, {"FEC", 20140630},
                           {"CTA", "52600001"}, {"DEB", 1000.0}, {"HAB", 0.0}, {"ASITIP", 1}, {"DOB", " "}});
    // The withholding: 210 credited in the same entry to 47590000. CONTRA names the partner's
    // account, which ties this amount to the right partner.
    InsertarEnPrograma(7, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 1}, {"LIN", 2}, {"FEC", 20140630},
                           {"CTA", "47590000"}, {"CONTRA", "52600001"}, {"DEB", 0.0}, {"HAB", 210.0}, {"ASITIP", 1},
                           {"DOB", " "}});
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("MUNOZ E HIJOS SL");
    p.Telefono = QStringLiteral("915551234");
    p.PersonaContacto = QStringLiteral("ANA PEREZ");
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    // Must match the account of the withholding line above, or the partner's 210 could not be
    // recognised.
    p.CuentaDividendosSocios = QStringLiteral("47590000");
    if (TAplicacion* a = ObtenerAplicacion()) empresa = a->BDatos;
    // Starts with no documents noted, so the list compared at the end holds those opened by this
    // test.
    Escritorio().Limpiar();

    habilitada = HabilitadaEnCinta(principal, 125);
    Mensajes().Limpiar();
    EnCinta(principal, 125);
    auto* f = qobject_cast<TF125*>(principal.Pantalla(125));
    abierta = f != nullptr;
    if (f) {
      ejercicio = f->Ejercicio->Valor().toInt();
      Mensajes().Responder(true);  // calculate the new return
      f->TipoDeclaracion->setValor(1);
      // Leaving the last key field starts the calculation, so its answer is queued before.
      f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
      TClientDataSet* d = f->Barra1->FicheroDetalle(1);
      for (d->First(); !d->Eof(); d->Next())
        calculadas << QStringLiteral("%1|%2|%3|%4")
                          .arg(d->FieldByName("LIN")->AsInteger())
                          .arg(d->FieldByName("NIF")->AsString().trimmed(),
                               QString::number(d->FieldByName("BAS")->AsFloat(), 'f', 2),
                               QString::number(d->FieldByName("PORRET")->AsFloat(), 'f', 2));
      CapturarArtefacto(&principal, QStringLiteral("Modelo193.png"));
      Mensajes().Responder(false);  // not the agency's page
      // Without the button nothing is clicked, and the test fails later when the agency file
      // cannot be opened.
      if (QToolButton* b = f->Barra1->Icono(7)) b->click();
      // The saved return read again, no line selected: every certificate.
      f->Ejercicio->setValor(2014);
      f->TipoDeclaracion->setValor(1);
      f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
      // Leaves no detail line selected; with one selected, function 10 would not cover every
      // perceptor.
      f->Barra2->NuevoDetalle(false);
      Mensajes().Responder(true);
      if (QToolButton* b = f->Barra1->Icono(10)) b->click();
      // The path is built from the program's own temporary folder for this report, to be compared
      // with the document the desktop was asked to open.
      unido = QDir(RutaPlataforma(CarpetaTemporalInforme(QStringLiteral("C193"))))
                  .filePath(QStringLiteral("Certificados193.pdf"));
    }
    mensajes = Mensajes().Textos();
    documentos = Escritorio().documentos;
    principal.close();
    // Gives up the fixed date with a null QDateTime; no clock object does it here.
    FijarReloj(QDateTime());
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(habilitada);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(ejercicio, 2014);
  // The partner's percentage is the one its amounts give (210 of 1,000).
  EXPECT_EQ(calculadas, QStringList({"1|A11111119|1000.00|21.00", "2|25296158E|1000.00|21.00"}))
      << mensajes.join('\n').toStdString();
  // Read after the program has ended; the temporary folder is declared in the test and still
  // exists.
  QFile fichero(QDir(agencia.path()).filePath(QStringLiteral("193_2014_%1.193").arg(empresa)));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << mensajes.join('\n').toStdString();
  const QList<QByteArray> r = fichero.readAll().split('\n');
  // Three records, the declarant's and two perceptors', each end in a line feed, so split() gives
  // a fourth, empty piece.
  ASSERT_EQ(r.size(), 4);
  // chopped(1) removes the character left before the line feed, leaving the 500 of the design.
  EXPECT_EQ(r[1].chopped(1), RegistroEsperado());
  ASSERT_TRUE(mensajes.contains(QStringLiteral("Ficheros generados: ") + agencia.path() + QLatin1Char('/') +
                                QStringLiteral("193_2014_%1.193").arg(empresa) +
                                QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")))
      << mensajes.join('\n').toStdString();
  // Joining the certificates needs this tool. The skip comes after the checks of the calculation
  // and the file, so those still count on a machine without it.
  if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) GTEST_SKIP() << "qpdf no disponible";
  // One document opened, the joined one, and not one for each certificate.
  EXPECT_EQ(documentos, QStringList({unido})) << mensajes.join('\n').toStdString();
  // One page for each of the two perceptors.
  EXPECT_EQ(PaginasPdf(unido), 2);
}

}  // namespace
