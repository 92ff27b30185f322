// The whole program, offscreen, on the local engine, as release 15.3 with
// the clock on 15 July 2015: the worked year 2014 of the tiny company's
// customers and suppliers written into the demonstration company, the menu
// entry "Modelo 347" opens screen 52, the return is calculated, the
// "Fichero" panel writes the agency file (against its golden file) and
// stamps its day, the draft listing goes to a PDF, the letter of the
// selected party to the PDF viewer, and the screen is saved as a picture.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/SalidasInformes.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "support/EscritorioGuionado.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "tax/informative/FormularioModelo347.h"

namespace {

void Subcuenta(const char* Cod, const char* Nif, const char* Nom, int Tip, int Pos, const char* Pob = "") {
  InsertarEnPrograma(415, {{"COD", Cod}, {"NIF", Nif}, {"NOM", QString::fromUtf8(Nom)}, {"TIP", Tip}, {"POS", Pos},
                           {"POB", Pob}, {"PAI", "ES"}, {"NO347", ""}, {"TIPIDE", 1}});
}

void Factura(int Cod, int Fec, int Asitip, const char* Clipro, double Total, QVariantMap Mas = {}) {
  QVariantMap m{{"EJE", "2014"}, {"SER", Asitip == 2 ? "R347" : "E347"}, {"COD", Cod}, {"ASI", Cod},
                {"FEC", Fec}, {"DES", "Factura"}, {"ASITIP", Asitip}, {"CLIPRO", Clipro}, {"TOTFAC", Total},
                {"TIPFAC", 1}, {"TIPRET", 0}, {"DOB", ""}, {"NO347", ""}};
  for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
  InsertarEnPrograma(6, m);
}

TEST(ProgramaSalidasModelo347, FicheroBorradorYCartaDesdeLaPantallaDelMenu) {
  for (int f : {6, 415, 425, 426, 427}) tablas_catalogo::ColumnasInstaladas(f);
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  ASSERT_TRUE(agencia.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"),
                        {QStringLiteral("Contabilidad General,15.3.0,,")});
  Escritorio().Limpiar();
  bool abierta = false, grabada = false;
  QString empresa, pdf;
  QByteArray fichero;
  int fecfic = -1;
  QStringList mensajes;
  QList<TDatosVisorPDF> visor;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { visor << d; });
    empresa = ObtenerAplicacion()->BDatos;
    Subcuenta("43000001", "B26636894", "Cliente Uno, S.A.", 1, 28001, "Madrid");
    Subcuenta("43000002", "J99216582", "Cliente Dos, S.L.", 1, 8001);
    Subcuenta("43000003", "25296158E", "Cliente Tres", 1, 46001);
    Subcuenta("43000004", "74003828V", "Cliente Cuatro", 1, 41001);
    Subcuenta("40000123", "A11111119", "Suministros Ñandú, S.A.", 2, 8001);
    Subcuenta("40000008", "11111111H", "Obras Sur, S.L.", 2, 29001);
    Factura(1, 20140210, 1, "43000001", 1210.00);
    Factura(2, 20140510, 1, "43000001", 2420.00);
    Factura(3, 20141130, 1, "43000001", -605.00);
    Factura(4, 20140301, 1, "43000002", 3005.06);
    Factura(5, 20140701, 1, "43000003", 3005.07, {{"ENMET", "*"}});
    Factura(6, 20140915, 1, "43000004", 7000.00, {{"ENMET", "*"}});
    Factura(7, 20140801, 1, "43000004", 850.00, {{"TIPRET", 3}, {"CUORET", 150.00}, {"IMP", 100.00}});
    Factura(8, 20141201, 1, "43000001", 500.00);
    Factura(9, 20140401, 2, "40000123", 3630.00);
    Factura(10, 20140601, 2, "40000123", 850.00, {{"TIPRET", 1}});
    Factura(11, 20141010, 2, "40000008", 5000.00, {{"TIPFAC", 6}});
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.TipodeVia = QStringLiteral("CL");
    p.Domicilio = QStringLiteral("Mayor");
    p.NumeroVia = QStringLiteral("1");
    p.CodigoPostal = 28013;
    p.Poblacion = QStringLiteral("Madrid");
    p.Telefono = QStringLiteral("915551234");
    p.PersonaContacto = QStringLiteral("Ana Pérez");
    p.CodigoAdministracion = 28600;
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    p.EsSociedad = true;
    p.DevolucionMensual = false;
    p.Carta347 = 1;

    Mensajes().Limpiar();
    Mensajes().Responder(true);  // calculate the new return
    if (!EnCinta(principal, 52)) return;
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TFModelo347*>(principal.Pantalla(52));
    abierta = f != nullptr;
    if (!f) return;
    Mensajes().Responder(false);  // not to the agency's page
    f->PanelFichero->ClickenPanel();
    QFile leido(QDir(agencia.path()).filePath(QStringLiteral("347_2014_") + empresa + QStringLiteral(".347")));
    if (leido.open(QIODevice::ReadOnly)) fichero = leido.readAll();
    const QList<TFilaDatos> cabecera = LeerFilasFichero(425, QStringLiteral("ANO,TIPDEC"), 0, TCadenaFiltro());
    if (!cabecera.isEmpty()) fecfic = cabecera.first().value(QStringLiteral("FECFIC")).toInt();
    // The saved return read again; the draft listing to a PDF file.
    f->Ejercicio->setValor(2014);
    f->EjercicioSalidaconCambio();
    f->TipoDeclaracion->setValor(1);
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
    grabada = !f->Barra1->Insertar;
    pdf = QDir(agencia.path()).filePath(QStringLiteral("Datos347.pdf"));
    f->Informe1->RutaPDF = pdf;
    f->ListarDeclarados(26);
    // The listing saved it once more: read again, then the letter of line
    // 5 (Cliente Uno) to the viewer.
    f->Ejercicio->setValor(2014);
    f->TipoDeclaracion->setValor(1);
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
    f->LineaDeclarado->setValor(5);
    f->Nombre->setValor(QStringLiteral("CLIENTE UNO, S.A."));
    f->PanelCartas->ClickenPanel();
    QCoreApplication::processEvents();
    CapturarArtefacto(&principal, QStringLiteral("Pantalla52_Modelo347.png"));
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(QDateTime());
  EstablecerVisorPDF({});
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(DiferenciaConDorado(fichero, LeerDorado(QStringLiteral("347-2014-declarados.fichero"))), QString())
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(fecfic, 20150715);
  EXPECT_TRUE(grabada);
  EXPECT_TRUE(QFileInfo::exists(pdf)) << mensajes.join('\n').toStdString();
  ASSERT_EQ(visor.size(), 1) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(QFileInfo::exists(visor[0].FicheroPDF));
  EXPECT_TRUE(mensajes.contains(QStringLiteral("El modelo 347 no está calculado|Confirme que desea realizar el cálculo")))
      << mensajes.join('\n').toStdString();
}

}  // namespace
