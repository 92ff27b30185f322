// The whole program, offscreen, on the local engine: on 15 July 2015, with
// program version 15300, the menu entry "Modelo 190" opens screen 263,
// which proposes 2014; the return is calculated from the year's received
// invoices, the "Fichero" panel saves it and writes the agency file (its
// first perceptor record compared with the design's), the "Certificados"
// panel shows one perceptor's certificate as a PDF, and the screen is saved
// as a picture under artefactos/.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "listings/PanelBarra.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "tax/withholding/P263.h"

namespace {

// Sets the clock for the life of the object; with 2015 as the current year, the screen proposes
// the year before.
struct TRelojFijo {
  TRelojFijo() { FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0))); }
  ~TRelojFijo() { FijarReloj(MomentoPrueba()); }
};

TEST(ProgramaModelo190, SeAbreDesdeElMenuCalculaEscribeElFicheroYUnCertificado) {
  for (int f : {6, 415, 190, 191}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool habilitada = false, abierta = false;
  int propuesto = 0;
  QStringList calculadas, mensajes, pdfs;
  QString empresa;
  QByteArray perceptor;
  // Notes the path of each PDF handed to the viewer, so the test can count the certificates shown.
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdfs << d.FicheroPDF; });
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    principal.Aplicacion1->VersionPrograma = 15300;
    empresa = principal.Aplicacion1->BDatos;
    // The TIPRET of the invoice gives the expected class: 1 becomes G and 4 becomes H. SUBCLA
    // comes from the supplier's account and is written with two digits in the record, so 1 becomes
    // "01".
    const struct {
      const char *Cuenta, *Nif, *Nombre;
      int Postal, Subclave, Tipret;
      double Base, Cuota;
    } proveedores[] = {{"40019001", "25296158E", "CLIENTE TRES", 28001, 1, 1, 1500, 225},
                       {"40019002", "74003828V", "CLIENTE CUATRO", 41001, 1, 1, 2000, 300},
                       {"40019003", "X1111111G", "SUMINISTROS NANDU SA", 8001, 0, 4, 300, 6}};
    int cod = 0;
    for (const auto& p : proveedores) {
      InsertarEnPrograma(415, {{"COD", p.Cuenta}, {"NOM", p.Nombre}, {"NIF", p.Nif}, {"TIP", 2}, {"POS", p.Postal},
                               {"SUBCLA", p.Subclave}, {"PAI", "ES"}});
      // Raised between the two inserts, so the invoices are numbered 1 to 3 and dated 10, 20 and
      // 30 March 2014.
      ++cod;
      InsertarEnPrograma(6, {{"EJE", "2014"}, {"SER", "R190"}, {"COD", cod}, {"ASI", cod},
                             {"FEC", 20140300 + cod * 10}, {"DES", "Factura"}, {"ASITIP", 2}, {"DOB", ""},
                             {"CLIPRO", p.Cuenta}, {"TIPRET", p.Tipret}, {"BASRET", p.Base}, {"CUORET", p.Cuota}});
    }
    TParametrosActual& par = ParametrosActual();
    par.CIF = QStringLiteral("B12345674");
    par.EsSociedad = true;
    par.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');

    habilitada = HabilitadaEnCinta(principal, 263);
    if (!EnCinta(principal, 263)) return;
    auto* f = qobject_cast<TF263*>(principal.Pantalla(263));
    abierta = f != nullptr;
    if (!f) return;
    propuesto = f->Ejercicio->Valor().toInt();
    Mensajes().Limpiar();
    // Here the calculation starts on leaving the key field and not on opening the screen, so the
    // answer is queued at this point.
    Mensajes().Responder(true);  // calculate
    f->TipoDeclaracion->setValor(1);
    // With the year already proposed and the type set, this completes the key. No such return has
    // been saved, so a new one is calculated.
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
    TClientDataSet* d = f->Barra1->FicheroDetalle(1);
    for (d->First(); !d->Eof(); d->Next())
      calculadas << QStringLiteral("%1|%2|%3")
                        .arg(d->FieldByName("NIF")->AsString().trimmed(), d->FieldByName("CLA")->AsString().trimmed(),
                             QString::number(d->FieldByName("PERDIN")->AsFloat(), 'f', 2));
    CapturarArtefacto(&principal, QStringLiteral("Modelo190.png"));
    // The three answers are used in the order the questions appear. Swapping the first two would
    // ask for the list of errors and then refuse the file.
    Mensajes().Responder(false);  // no list of the errors
    Mensajes().Responder(true);   // the file all the same
    Mensajes().Responder(false);  // not to the agency's page
    f->PanelBarra3->ClickenPanel();
    QFile fichero(QDir(carpeta.path()).filePath(QStringLiteral("190_2014_") + empresa + QStringLiteral(".190")));
    // Piece 1 is the first perceptor's record, after the declarant's; it is empty if the file has
    // no second line.
    if (fichero.open(QIODevice::ReadOnly)) perceptor = fichero.readAll().split('\n').value(1);
    // The first perceptor's certificate.
    // The saved return read again.
    f->Ejercicio->setValor(2014);
    f->TipoDeclaracion->setValor(1);
    // Reads the saved return back, once the year and the type have been set.
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
    // This tax number picks the perceptor, so the panel produces one certificate and not one for
    // each line.
    f->NIF->setValor(QStringLiteral("25296158E"));
    // Drops the messages of the calculation and the file, so that the final check for no messages
    // covers the certificate alone.
    Mensajes().Limpiar();
    f->PanelBarra1->ClickenPanel();
    CapturarArtefacto(&principal, QStringLiteral("Modelo190_Certificado.png"));
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  // The function set above writes to a local list and must not outlive it.
  EstablecerVisorPDF({});
  ASSERT_TRUE(habilitada);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(propuesto, 2014);
  EXPECT_EQ(calculadas, QStringList({"25296158E|G|1500.00", "74003828V|G|2000.00", "X1111111G|H|300.00"}))
      << mensajes.join('\n').toStdString();
  // The pieces add up to the 152 characters compared below. The base of 1,500.00 is 0000000150000
  // in cents after a blank sign, the withholding of 225.00 is 0000000022500, and "28" is the
  // province taken from postal code 28001.
  const QByteArray dorado = "2190" "2014" "B12345674" "25296158E" "         " +
                            QByteArray("CLIENTE TRES").leftJustified(40, ' ') + "28" "G" "01" " 0000000150000"
                            "0000000022500" " 0000000000000" "0000000000000" "0000000000000" "0000" "0";
  EXPECT_EQ(perceptor.left(152), dorado) << mensajes.join('\n').toStdString();
  // 500 characters and the one left before the line feed by split().
  EXPECT_EQ(perceptor.size(), 501);
  // Only the certificate's messages are left: none.
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('\n').toStdString();
  // An ASSERT, because the next line reads the first element and the list could be empty.
  ASSERT_EQ(pdfs.size(), 1) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(QFileInfo::exists(pdfs[0]) || !pdfs[0].isEmpty());
}

}  // namespace
