// The whole program, offscreen, on the local engine: on 15 July 2015, with
// program version 15300, the menu entry "Modelo 180" opens screen 98, which
// proposes 2014 and calculates it from the landlord's twelve invoices; the
// "Fichero" panel saves it and writes the agency file (its line record
// compared with the design's), the certificates of every line are printed,
// and the screen is saved as a picture under artefactos/.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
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
#include "tax/withholding/FormularioModelo180.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// The unnamed namespace keeps this type apart from those of the same name in other tests linked
// into the same program.
struct TRelojFijo {
  TRelojFijo() { FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0))); }
  ~TRelojFijo() { FijarReloj(MomentoPrueba()); }
};

// The return is calculated and saved, then read again through its key fields, so the certificates
// come from the saved data and not from what was left on the screen.
TEST(ProgramaModelo180, SeAbreDesdeElMenuCalculaEscribeElFicheroYLosCertificados) {
  for (int f : {6, 415, 416, 417}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool habilitada = false, abierta = false;
  int propuesto = 0, certificados = 0;
  QStringList calculadas, mensajes;
  QString empresa;
  QByteArray linea;
  // Counts certificates: the comparison adds 1 for operation 0 with this exact name and 0 for
  // anything else.
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) {
    certificados += o.Operacion == 0 && o.Nombre == QStringLiteral("MODELOCERTIF,C180");
  });
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    principal.Aplicacion1->VersionPrograma = 15300;
    // The company's code is taken from the running program because it forms part of the agency
    // file's name.
    empresa = principal.Aplicacion1->BDatos;
    InsertarEnPrograma(415, {{"COD", "40018001"}, {"NOM", "Alquileres Sol, S.L."}, {"NIF", "J99216582"}, {"TIP", 2},
                             {"POS", 28001}, {"PAI", "ES"}, {"SIT", 1}, {"REFCAT", "9872023VH5797S0001WX"},
                             {"TIPVIA", "CL"}, {"DIRVIA", "SOL"}, {"NUMVIA", "3"}, {"POSINM", 28013},
                             {"CODMUN", 28079}, {"POBINM", "MADRID"}, {"MUNI", "MADRID"}, {"PROINM", 28}});
    // The dates are the first of each month: 20140001 + 1 * 100 = 20140101 and 20140001 + 12 * 100
    // = 20141201. The year's base is 12 * 800 = 9600 and its withholding 12 * 168 = 2016, which is
    // 21 %.
    for (int m = 1; m <= 12; ++m)
      InsertarEnPrograma(6, {{"EJE", "2014"}, {"SER", "R180"}, {"COD", m}, {"ASI", m}, {"FEC", 20140001 + m * 100},
                             {"DES", "Alquiler"}, {"ASITIP", 2}, {"DOB", ""}, {"CLIPRO", "40018001"}, {"TIPRET", 2},
                             {"BASRET", 800.0}, {"PORRET", 21.0}, {"CUORET", 168.0}, {"NOMCLI", "ALQUILERES SOL SL"}});
    TParametrosActual& par = ParametrosActual();
    par.CIF = QStringLiteral("B12345674");
    par.PersonaContacto = QStringLiteral("Ana Pérez");
    par.Telefono = QStringLiteral("915551234");
    par.EsSociedad = true;
    par.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');

    habilitada = HabilitadaEnCinta(principal, 98);
    Mensajes().Limpiar();
    // Queued before the entry is clicked, since the new return is calculated as the screen opens.
    Mensajes().Responder(true);  // calculate
    if (!EnCinta(principal, 98)) return;
    auto* f = qobject_cast<TFModelo180*>(principal.Pantalla(98));
    abierta = f != nullptr;
    if (!f) return;
    propuesto = f->Ejercicio->Valor().toInt();
    // The twelve invoices must end up as a single line, as they share the landlord and the
    // property.
    TClientDataSet* d = f->Barra1->FicheroDetalle(1);
    for (d->First(); !d->Eof(); d->Next())
      calculadas << QStringLiteral("%1|%2|%3")
                        .arg(d->FieldByName("NIF")->AsString().trimmed(), d->FieldByName("NOM")->AsString().trimmed(),
                             QString::number(d->FieldByName("BAS")->AsFloat(), 'f', 2));
    CapturarArtefacto(&principal, QStringLiteral("Modelo180.png"));
    // Queued before the panel is clicked, because the question follows the writing of the file.
    Mensajes().Responder(false);  // not to the agency's page
    f->PanelBarra3->ClickenPanel();
    QFile fichero(QDir(carpeta.path()).filePath(QStringLiteral("180_2014_") + empresa + QStringLiteral(".180")));
    // Piece 0 is the declarant's record and piece 1 the first line's. value(1) gives an empty
    // array if the file is shorter, so the checks fail without an index out of range.
    if (fichero.open(QIODevice::ReadOnly)) linea = fichero.readAll().split('\n').value(1);
    // The saved return read again, and every line's certificate.
    f->Ejercicio->setValor(2014);
    f->TipoDeclaracion->setValor(1);
    // Leaving the last key field is what reads the return, so the year and the type must be set
    // before this call.
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
    // Leaves no line selected, so that the panel prints the certificates of all of them.
    f->Barra2->NuevoDetalle(false);
    Mensajes().Responder(true);
    f->PanelBarra1->ClickenPanel();
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  // The observer refers to a local counter, so it is removed before the test ends.
  EstablecerObservadorBorradores({});
  ASSERT_TRUE(habilitada);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(propuesto, 2014);
  EXPECT_EQ(calculadas, QStringList({"J99216582|ALQUILERES SOL SL|9600.00"})) << mensajes.join('\n').toStdString();
  // Amounts are in cents, 13 digits filled with zeros: 9,600.00 is 0000000960000, after a blank
  // for the sign, and 2,016.00 is 0000000201600. The rate of 21.00 is written 2100, and the name
  // is filled with blanks up to 40 characters.
  const QByteArray dorado = "2180" "2014" "B12345674" "J99216582" "         " +
                            QByteArray("ALQUILERES SOL SL").leftJustified(40, ' ') + "28" "1" " 0000000960000" "2100"
                            "0000000201600" "0000" "1" "9872023VH5797S0001WX";
  EXPECT_EQ(linea.left(dorado.size()), dorado) << mensajes.join('\n').toStdString();
  // The 500 characters of the record plus the one that split() leaves before the line feed.
  EXPECT_EQ(linea.size(), 501);
  EXPECT_EQ(certificados, 1) << mensajes.join('\n').toStdString();
}

}  // namespace
