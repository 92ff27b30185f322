// The whole program, offscreen, on the local engine. On 10 March 2010 the
// demonstration company holds 2009 invoices (one received under the
// reverse charge with the pro-rata, one intra-community purchase at 7 %)
// and settlements: the ribbon entry of the Modelo 390 (screen 140)
// proposes 2009 and hands it to screen 135, the calculation is accepted,
// the boxes hold the 2009 values, function 7 saves the return and writes
// the agency file of the 2009 design through the stand-in generator, and
// the page is kept as a picture.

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
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/Modelo390Programa.h"
#include "tax/vat/P135.h"

namespace {

void Factura2009(int Asitip, int Cod, int Tipfac, double B, double P, double Q, const char* Pro = "") {
  InsertarEnPrograma(6, FacturaPrograma390("2009", Asitip, Cod, Tipfac, B, P, Q, Pro));
}

TEST(ProgramaModelo390_2009, LasFacturasDe2009DesdeLaCintaHastaElFicheroDeLaAgencia) {
  for (int f : {6, 20, 180, 181, 409}) tablas_catalogo::ColumnasInstaladas(f);
  FijarReloj(QDateTime(QDate(2010, 3, 10), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  GeneradorFalso390(entorno.Raiz, 2009);
  bool habilitada = false, abierta = false;
  int ano = 0;
  QStringList casillas, mensajes, ficheros, celdas;
  QString documento;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2009"}, {"NOM", "Año 2009"}, {"INI", 20090101}, {"FIN", 20091231}, {"MON", 2},
                            {"PRO", 80}, {"PROFIN", 80}, {"TIPPRO", 1}});
    Factura2009(1, 1, 1, 1000, 16, 160);
    Factura2009(1, 2, 1, 100, 7, 7);
    Factura2009(2, 3, 7, 1000, 16, 160, "*");
    Factura2009(2, 4, 2, 200, 7, 14);
    InsertarEnPrograma(409, {{"ANO", 2009}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 100.0}, {"CAS41", 20.0}});
    InsertarEnPrograma(409, {{"ANO", 2009}, {"PER", 4}, {"TIPDEC", 1}, {"IMPING", 50.0}, {"IMPCOM", 5.0}});
    TParametrosActual& p = ParametrosActual();
    p.ModelosMensuales = p.DevolucionMensual = false;
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    DatosPrincipal().AnoVersion1 = 2011;

    // Screen 135 is not on the ribbon by itself: the Modelo 390 entry
    // (screen 140) proposes the year before today's and hands it over.
    auto* f = AbrirDesdeCinta390<TF135>(principal, 135, habilitada);
    abierta = f != nullptr;
    if (f) {
      ano = f->Ano->Valor().toInt();
      casillas =
          ImportesPantalla390(*f, {3, 5, 27, 28, 23, 24, 194, 195, 216, 217, 34, 47, 64, 65, 86, 95, 97, 99, 108});
      CapturarArtefacto(f, QStringLiteral("Modelo390_2009.png"));
      documento = QString::fromUtf8(GrabarFichero390(*f, carpeta, QStringLiteral("390_2009_DEMO.XML"), ficheros));
      celdas = ImporteCelda390(181, QStringLiteral("ANO"), 2009, 86);
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  EXPECT_TRUE(habilitada);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(ano, 2009);
  // 34 = 7 + 160 + 14 + 160; 64 = 128 + 14; 86 = 341 − 142 − 20.
  EXPECT_EQ(casillas.join(' '),
            "3=100.00 5=1000.00 27=1000.00 28=160.00 23=200.00 24=14.00 194=1000.00 195=128.00 216=200.00 "
            "217=14.00 34=341.00 47=341.00 64=142.00 65=199.00 86=179.00 95=150.00 97=5.00 99=1100.00 108=1100.00")
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(celdas, QStringList{"179.00"});
  EXPECT_EQ(ficheros, QStringList{"390_2009_DEMO.XML"}) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(documento.contains(QStringLiteral("<AEATIVA2009>"))) << documento.left(400).toStdString();
  EXPECT_TRUE(documento.contains(QStringLiteral("<Tipo16>"))) << documento.toStdString();
  EXPECT_EQ(UltimoMensaje390(mensajes), FicheroGenerado390(carpeta, QStringLiteral("390_2009_DEMO.XML")))
      << mensajes.join('\n').toStdString();
}

}  // namespace
