// The whole program, offscreen, on the local engine. On 10 February 2008
// the demonstration company holds the accounting period 2007 (20070101 to
// 20071231, final pro-rata 80, general), its invoices (one received under
// the pro-rata, one intra-community purchase, a delivery with the
// equivalence surcharge) and its quarterly settlements, the fourth with
// the final pro-rata's regularisation: the ribbon entry of the Modelo 390
// (screen 140) proposes 2007 and hands it to screen 134, which reads the
// period of that code, the calculation is accepted, the boxes hold the period's values, function 7 saves the return
// and writes the agency file of the 2006-2007 design through the stand-in
// generator, byte for byte as worked out by hand, and the page is kept as
// a picture.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "support/Entorno.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/Modelo390Programa.h"
#include "tax/vat/P134.h"

namespace {

void Factura2007(int Asitip, int Cod, int Tipfac, double B, double P, double Q, const char* Pro = "",
                 double Brec = 0, double Prec = 0, double Crec = 0) {
  InsertarEnPrograma(6, FacturaPrograma390("2007", Asitip, Cod, Tipfac, B, P, Q, Pro, Brec, Prec, Crec));
}

TEST(ProgramaModelo390_2007, ElPeriodo2007DesdeLaCintaHastaElFicheroDeLaAgencia) {
  for (int f : {6, 20, 29, 33, 49, 81}) tablas_catalogo::ColumnasInstaladas(f);
  FijarReloj(QDateTime(QDate(2008, 2, 10), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  GeneradorFalso390(entorno.Raiz, 2007);
  bool habilitada = false, abierta = false;
  QString periodo;
  int fecha = 0;
  QStringList casillas, mensajes, ficheros, celdas;
  QList<int> fechas390;
  QByteArray documento;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2007"}, {"NOM", "Año 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"MON", 2},
                            {"PRO", 80}, {"PROFIN", 80}, {"TIPPRO", 1}, {"FEC390", 0}});
    InsertarEnPrograma(49, {{"COD", 1}, {"NOM", "Comercio al por menor"}, {"TIP", 1}, {"EPI", "6521"}});
    Factura2007(1, 1, 1, 1000, 16, 160);
    Factura2007(1, 2, 1, 200, 7, 14, "", 200, 1, 2);
    Factura2007(1, 3, 2, 500, 0, 0);
    Factura2007(2, 4, 1, 400, 16, 64, "*");
    Factura2007(2, 5, 2, 300, 16, 48);
    InsertarEnPrograma(29, {{"EJE", "2007"}, {"PER", 1}, {"IMPING", 100.0}, {"COM", 20.0}});
    InsertarEnPrograma(29, {{"EJE", "2007"}, {"PER", 4}, {"IMPING", 50.0}, {"CASPRO", 10.0}});
    TParametrosActual& p = ParametrosActual();
    p.ModelosMensuales = p.DevolucionMensual = false;
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Comercial Tajo SL");
    p.TipoEmpresa = 1;
    p.EsSociedad = true;
    p.RegimenFiscal = 1;
    p.TipodeVia = QStringLiteral("CL");
    p.Domicilio = QStringLiteral("Mayor");
    p.NumeroVia = QStringLiteral("12");
    p.EscaleraVia = p.PisoVia = p.PuertaVia = QString();
    p.Telefono = QStringLiteral("915550000");
    p.CodigoPostal = 28013;
    p.Poblacion = QStringLiteral("Madrid");
    p.CodigoAdministracion = 28600;
    p.NombreActividad = QStringLiteral("Comercio al por menor");
    p.CNAEActividad = QStringLiteral("4711");
    p.HojaAdicionalAEAT = false;
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');

    // Screen 134 is hidden from the menus: the Modelo 390 entry (screen
    // 140) proposes the year before today's, 2007, and hands it over, and
    // screen 134 reads it as the period's code.
    auto* f = AbrirDesdeCinta390<TF134>(principal, 134, habilitada);
    abierta = f != nullptr;
    if (f) {
      periodo = f->Ano->Valor().toString().trimmed();
      fecha = f->CampoFecha390->Valor().toInt();
      casillas = ImportesPantalla390(*f, {3, 4, 5, 6, 25, 26, 37, 38, 48, 49, 56, 57, 33, 34, 47, 64, 65, 85, 86,
                                          95, 99, 103, 108, 115, 116});
      casillas << f->Campo(QStringLiteral("Texto64"))->Valor().toString()
               << QString::number(f->Campo(QStringLiteral("Numero47"))->Valor().toDouble(), 'f', 2);
      f->Barra1Funcion(34);  // the accrued boxes' page
      CapturarArtefacto(f, QStringLiteral("Modelo390_2007.png"));
      documento = GrabarFichero390(*f, carpeta, QStringLiteral("390_2007_DEMO.XML"), ficheros);
      celdas = ImporteCelda390(81, QStringLiteral("EJE"), QStringLiteral("2007"), 86);
      const TConsultaAbierta q(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("COD,FEC390"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("COD"), QStringLiteral("2007"))}));
      if (q && !q->Eof()) fechas390 << static_cast<int>(q->FieldByName(QStringLiteral("FEC390"))->AsInteger());
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  EXPECT_TRUE(habilitada);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(periodo, "2007");
  EXPECT_EQ(fecha, 20080210);
  // 49 = R(64 × 80 %), the regularisation by the final pro-rata (CASPRO 10)
  // kept in it, since the design of 2007 has no box 522; 64 = 51.20 + 48,
  // the sum of what the file lists; 99 = 1200 − 102;
  // 108 = 99 + 102 + 103.
  EXPECT_EQ(casillas.join(' '),
            "3=200.00 4=14.00 5=1000.00 6=160.00 25=300.00 26=48.00 37=200.00 38=2.00 48=400.00 49=51.20 "
            "56=300.00 57=48.00 33=1500.00 34=222.00 47=224.00 64=99.20 65=124.80 85=20.00 86=104.80 "
            "95=150.00 99=1000.00 103=500.00 108=1700.00 115=1700.00 116=1700.00 G 80.00")
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(celdas, QStringList{"104.80"});
  EXPECT_EQ(fechas390, QList<int>{20080210});
  EXPECT_EQ(ficheros, QStringList{"390_2007_DEMO.XML"}) << mensajes.join('\n').toStdString();
  EXPECT_EQ(DiferenciaConDorado(documento, LeerDorado(QStringLiteral("390-2007-programa.xml"))), QString())
      << documento.toStdString();
  EXPECT_EQ(UltimoMensaje390(mensajes), FicheroGenerado390(carpeta, QStringLiteral("390_2007_DEMO.XML")))
      << mensajes.join('\n').toStdString();
}

}  // namespace
