// The whole program, offscreen, on the local engine. On 10 March 2013 the
// demonstration company holds the 2012 invoices of worked example C (18 %
// and 8 % sales, the second with a 1 % surcharge, an intra-community
// purchase at 21 % and a purchase under the final pro-rata of 50) and its
// settlements: the ribbon entry of the Modelo 390 (screen 140) proposes
// 2012 and hands it to screen 138, the calculation is accepted, the boxes
// hold the example's values, the main activity is typed, function 7 saves
// the return and writes the agency's file in the 2012 design, and the page
// is kept as a picture.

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
#include "support/EscritorioGuionado.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/Modelo390Programa.h"
#include "tax/vat/P138.h"

namespace {

void Factura2012(int Asitip, int Cod, int Tipfac, double B, double P, double Q, double Brec = 0, double Prec = 0,
                 double Crec = 0, const char* Pro = "") {
  InsertarEnPrograma(6, FacturaPrograma390("2012", Asitip, Cod, Tipfac, B, P, Q, Pro, Brec, Prec, Crec));
}

TEST(ProgramaModelo390_2012, ElEjemploCDesdeLaCintaHastaElFicheroDeLaAgencia) {
  for (int f : {6, 20, 49, 180, 181, 409}) tablas_catalogo::ColumnasInstaladas(f);
  FijarReloj(QDateTime(QDate(2013, 3, 10), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEAT390=https://p390.prueba")});
  Escritorio().Limpiar();
  bool habilitada = false, abierta = false;
  int ano = 0;
  QStringList casillas, mensajes, ficheros, celdas;
  QByteArray documento;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2012"}, {"NOM", "Año 2012"}, {"INI", 20120101}, {"FIN", 20121231}, {"MON", 2},
                            {"PRO", 40}, {"PROFIN", 50}, {"TIPPRO", 2}});
    Factura2012(1, 1, 1, 1000, 18, 180);
    Factura2012(1, 2, 1, 100, 8, 8, 100, 1, 1);
    Factura2012(2, 3, 2, 200, 21, 42);
    Factura2012(2, 4, 1, 100, 21, 21, 0, 0, 0, "*");
    InsertarEnPrograma(409, {{"ANO", 2012}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 100.0}});
    InsertarEnPrograma(409, {{"ANO", 2012}, {"PER", 4}, {"TIPDEC", 1}, {"IMPING", 78.5}});
    TParametrosActual& p = ParametrosActual();
    p.ModelosMensuales = p.DevolucionMensual = false;
    p.EsSociedad = true;
    p.TipoEmpresa = 1;
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.Telefono = QStringLiteral("915550000");
    p.Poblacion = QStringLiteral("Madrid");
    p.NombreActividad = QStringLiteral("COMERCIO AL POR MENOR");
    p.CNAEActividad = QStringLiteral("4711");
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    DatosPrincipal().AnoVersion1 = 2013;

    // The start-up hides screen 138's own entry: the Modelo 390 entry
    // (screen 140) proposes the year before today's and hands it over.
    auto* f = AbrirDesdeCinta390<TF138>(principal, 138, habilitada);
    abierta = f != nullptr;
    if (f) {
      ano = f->Ano->Valor().toInt();
      casillas = ImportesPantalla390(*f, {33, 34, 47, 48, 49, 56, 57, 64, 65, 84, 86, 95, 102, 99, 108});
      // The main activity, as the user types it on page 1.
      f->Campo(QStringLiteral("Texto4"))->setValor(QStringLiteral("Comercio al por menor"));
      f->Campo(QStringLiteral("Texto10"))->setValor(QStringLiteral("1"));
      f->Campo(QStringLiteral("Texto16"))->setValor(QStringLiteral("651.1"));
      CapturarArtefacto(f, QStringLiteral("Modelo390_2012.png"));
      documento = GrabarFichero390(*f, carpeta, QStringLiteral("390__2012_DEMO.XML"), ficheros);
      celdas = ImporteCelda390(181, QStringLiteral("ANO"), 2012, 86);
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  EXPECT_TRUE(habilitada);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(ano, 2012);
  EXPECT_EQ(casillas.join(' '),
            "33=1300.00 34=230.00 47=231.00 48=100.00 49=10.50 56=200.00 57=42.00 64=52.50 65=178.50 84=178.50 "
            "86=178.50 95=178.50 102=100.00 99=1000.00 108=1100.00")
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(celdas, QStringList{"178.50"});
  EXPECT_EQ(ficheros, QStringList{"390__2012_DEMO.XML"}) << mensajes.join('\n').toStdString();
  EXPECT_EQ(DiferenciaConDorado(documento, LeerDorado(QStringLiteral("390-2012-pantalla.xml"))), QString());
  EXPECT_EQ(mensajes.value(mensajes.size() - 1),
            QStringLiteral("Ficheros generados: ") + carpeta.path() +
                QStringLiteral("/390__2012_DEMO.XML|¿ Desea acceder a la página Web de la Agencia Tributaria ?"))
      << mensajes.join('\n').toStdString();
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

}  // namespace
