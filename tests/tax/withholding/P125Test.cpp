// Screen 125 on the local engine: a new return offered to be calculated
// (not a complementary one) with its totals, the withholding from base and
// percentage, the year of accrual, the natures by key, function 7 saving
// before it checks the stored lines and writes the file, and function 10's
// certificates: the stored return first, one line, or all joined into one
// PDF, and a cancel that joins nothing and leaves the folder empty.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/SalidasInformes.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/widgets/Teclado.h"
#include "tax/withholding/P125.h"

namespace {

// Drives the TF125 screen through its key fields, handlers and numbered functions, and checks the
// messages, the detail lines, the stored return and the documents written. SetUp seeds an invoice
// with withholding and a partner's dividend entry, which the calculation turns into two lines;
// Abrir shows the screen, and Leer types the key and answers the offer to calculate. Today's date
// is taken from FechaHoy because the fixture does not fix the clock. Scripted answers are used up
// in the order the questions come.
constexpr int kFicheros[] = {6, 7, 33, 415, 418, 419};

// The desktop is cleared too because the certificate tests compare the list of documents opened on
// it.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
  Escritorio().Limpiar();
}

class F125Modelo193 : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("MUNOZ E HIJOS SL");
    p.PersonaContacto = QStringLiteral("ANA PEREZ");
    p.Telefono = QStringLiteral("915551234");
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    // The same account as in the second line of the dividend entry below, which carries the 210
    // withheld.
    p.CuentaDividendosSocios = QStringLiteral("47590000");
    DatosPrincipal().AnoVersion1 = 2014;
    e->Insertar(415, {{"COD", "40000123"}, {"NIF", "A11111119"}, {"NOM", "SUMINISTROS NANDU SA"}, {"POS", 8001}});
    e->Insertar(6, {{"EJE", "2014"}, {"SER", "FR"}, {"COD", 15}, {"ASI", 15}, {"FEC", 20141110}, {"ASITIP", 2},
                    {"TIPRET", 6}, {"CLIPRO", "40000123"}, {"CIFCLI", "A11111119"},
                    {"NOMCLI", "SUMINISTROS NANDU SA"}, {"BASRET", 1000.0}, {"PORRET", 21.0}, {"CUORET", 210.0},
                    {"DOB", ""}});
    // DIVPAG names the account that the dividend entry debits, which ties that entry to this
    // partner's NIF.
    e->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"NOMCOM", "PEREZ GARCIA MARIA"}, {"NIF", "25296158E"},
                     {"SOCIO", "*"}, {"DIVPAG", "52600001"}, {"POS", 28013}});
    e->Insertar(7, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 1}, {"LIN", 1}, {"FEC", 20140630}, {"CTA", "52600001"},
                    {"DEB", 1000.0}, {"HAB", 0.0}, {"ASITIP", 1}, {"DOB", ""}});
    e->Insertar(7, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 1}, {"LIN", 2}, {"FEC", 20140630}, {"CTA", "47590000"},
                    {"CONTRA", "52600001"}, {"DEB", 0.0}, {"HAB", 210.0}, {"ASITIP", 1}, {"DOB", ""}});
  }
  void TearDown() override {
    f.reset();
    e.reset();
    Reiniciar();
  }
  void Abrir() {
    f = std::make_unique<TF125>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Clears first, so that Textos holds just the messages of this reading, and queues the answer
  // before the key is typed, since the question comes while the return is read. The key has two
  // fields, year and type, hence the 2 passed at the end.
  void Leer(int Ano, int Tipo, bool Calcular = true) {
    Mensajes().Limpiar();
    Mensajes().Responder(Calcular);
    f->Ejercicio->setValor(Ano);
    f->TipoDeclaracion->setValor(Tipo);
    f->TipoDeclaracionSalidaconCambio();
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
  }
  // Reads the lines from the screen's own dataset, saved or not, and leaves its cursor past the
  // end; a test that edits a line must position it again.
  QStringList Buffer() const {
    QStringList r;
    TClientDataSet* d = f->Barra1->FicheroDetalle(1);
    for (d->First(); !d->Eof(); d->Next())
      r << QStringLiteral("%1|%2|%3|%4|%5|%6")
               .arg(d->FieldByName("LIN")->AsInteger())
               .arg(d->FieldByName("NIF")->AsString().trimmed(),
                    QString::number(d->FieldByName("BAS")->AsFloat(), 'f', 2),
                    QString::number(d->FieldByName("PORRET")->AsFloat(), 'f', 2),
                    QString::number(d->FieldByName("RET")->AsFloat(), 'f', 2))
               .arg(d->FieldByName("CLAPER")->AsInteger());
    return r;
  }
  QString Carpeta193() const { return RutaPlataforma(CarpetaTemporalInforme(QStringLiteral("C193"))); }

  TRaizTemporal raiz;
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF125> f;
};

TEST_F(F125Modelo193, UnaDeclaracionNuevaSeCalculaConSusTotales) {
  Abrir();
  // With a date such as 20150715, the division gives 2015 and the year proposed is 2014, the one
  // before today's.
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), FechaHoy() / 10000 - 1);
  Leer(2014, 1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"El modelo 193 no está calculado|Confirme que desea realizar el cálculo"}));
  // The last column is the key: 3 for the invoice, 1 for the dividend. The totals below are 1000 +
  // 1000 and 210 + 210.
  EXPECT_EQ(Buffer(), QStringList({"1|A11111119|1000.00|21.00|210.00|3", "2|25296158E|1000.00|21.00|210.00|1"}));
  EXPECT_EQ(f->TotalPerceptores->Valor().toInt(), 2);
  EXPECT_EQ(f->TotalBase->Valor().toDouble(), 2000.0);
  EXPECT_EQ(f->TotalRetenciones->Valor().toDouble(), 420.0);
  EXPECT_EQ(f->TotalBase->Text(), "2.000,00");
  EXPECT_EQ(f->Fecha->Valor().toInt(), FechaHoy());
}

// Leer queues a yes, yet no lines appear: a type 2 return is left to be typed by hand, and the box
// for the previous return is shown.
TEST_F(F125Modelo193, LaComplementariaNoSeCalcula) {
  Abrir();
  Leer(2014, 2);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No existe declaración complementaria del periodo|Deberá introducir los datos manualmente"}));
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 0);
  EXPECT_TRUE(f->DeclaracionAnterior->isVisibleTo(f.get()));
}

TEST_F(F125Modelo193, LaRetencionSaleDeBaseYPorcentaje) {
  Abrir();
  Leer(2014, 1, false);
  // Typed first to show that a percentage of 0 leaves it alone; at 19 % the handler replaces it
  // with 190.
  f->Retencion->setValor(5.0);
  f->Base->setValor(1000.0);
  f->Porcentaje->setValor(0.0);
  f->BaseSalidaconCambio();
  EXPECT_EQ(f->Retencion->Valor().toDouble(), 5.0);  // left as typed
  f->Porcentaje->setValor(19.0);
  f->BaseSalidaconCambio();
  EXPECT_EQ(f->Retencion->Valor().toDouble(), 190.0);
}

TEST_F(F125Modelo193, ElAnoDeDevengoDelPropioEjercicioSeBorra) {
  Abrir();
  Leer(2014, 1, false);
  Mensajes().Limpiar();
  // 2013 differs from the 2014 of the return and stays without a message; 2014 equals it and is
  // cleared to 0. The list compared at the end therefore holds a single message, from the second
  // exit.
  f->AnoDevengo->setValor(2013);
  f->AnoDevengoExit();
  EXPECT_EQ(f->AnoDevengo->Valor().toInt(), 2013);
  f->AnoDevengo->setValor(2014);
  f->AnoDevengoExit();
  EXPECT_EQ(f->AnoDevengo->Valor().toInt(), 0);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No se debe indicar el año cuando coincide con el ejercicio de la declaración|"}));
}

TEST_F(F125Modelo193, LasNaturalezasSiguenALaClave) {
  Abrir();
  QList<int> tablas;
  // Keys 1 and 3 have tables of their own; 4, 7 and the absent key 0 share table 52.
  for (int clave : {1, 3, 4, 0, 7}) {
    f->ClavePercepcion->setValor(clave);
    f->AsignarNaturalezas193();
    tablas << f->Naturaleza->TabladeOpciones();
  }
  EXPECT_EQ(tablas, QList<int>({49, 51, 52, 52, 52}));
}

// The year is checked before anything is stored: function 7 gives one message for 2015 and file
// 418 stays empty.
TEST_F(F125Modelo193, UnEjercicioFueraDeLosDisenosNoSeEmite) {
  Abrir();
  Leer(2015, 1, false);
  f->Fecha->setValor(20160120);
  Mensajes().Limpiar();
  f->Barra1Funcion(7);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El programa no permite emitir el modelo 193 del ejercicio indicado|"}));
  EXPECT_TRUE(e->Filas(418, QStringLiteral("ANO,TIPDEC")).isEmpty());
}

TEST_F(F125Modelo193, LaFuncion7GrabaValidaYEscribeElFichero) {
  Abrir();
  Leer(2014, 1);
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // not the agency's page
  f->Barra1Funcion(7);
  EXPECT_FALSE(f->Generar);
  // Grabacion was not called by the test, so these two rows were saved by function 7 itself.
  EXPECT_EQ(e->Filas(419, QStringLiteral("ANO,TIPDEC,LIN")).size(), 2);
  const QString nombre = QStringLiteral("193_2014_%1.193").arg(e->App().BDatos);
  QFile fichero(QDir(agencia.path()).filePath(nombre));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << Mensajes().Textos().join('\n').toStdString();
  // 1506 bytes: three records of 502 for a return of two lines.
  EXPECT_EQ(fichero.size(), 3 * 502);
  ASSERT_FALSE(Mensajes().Textos().isEmpty());
  EXPECT_TRUE(Mensajes().Textos().last().startsWith("Ficheros generados: ")) << Mensajes().Textos().last().toStdString();
}

TEST_F(F125Modelo193, ConErroresYUnNoNoHayFichero) {
  Abrir();
  Leer(2014, 1);
  // A line without key.
  TClientDataSet* d = f->Barra1->FicheroDetalle(1);
  d->First();
  d->Edit();
  d->FieldByName("CLAPER")->setAsInteger(0);
  d->Post();
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(false);  // do not write
  f->Barra1Funcion(7);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Se han detectado errores en la generación del fichero|Confirme si desea visualizar una "
                         "relación de los mismos",
                         "Confirme si desea generar el fichero a pesar de los errores|"}));
  EXPECT_TRUE(QDir(agencia.path()).isEmpty());
}

TEST_F(F125Modelo193, ElBorradorGrabaYSaleEnPDF) {
  Abrir();
  Leer(2014, 1);
  const QString pdf = QDir(agencia.path()).filePath(QStringLiteral("borrador193.pdf"));
  // Set before listing so that the draft goes to a file the test can look for. The two rows then
  // found in 419 show that listing a draft also saves the return.
  f->Informe2->RutaPDF = pdf;
  f->ListarBorrador(26);
  EXPECT_EQ(e->Filas(419, QStringLiteral("ANO,TIPDEC,LIN")).size(), 2);
  EXPECT_EQ(f->Informe2->Titulo, "Datos Modelo 193. Ejercicio 2014");
  EXPECT_EQ(f->Informe2->Linea1, "Declaración normal");
  EXPECT_TRUE(QFileInfo::exists(pdf)) << Mensajes().Textos().join('\n').toStdString();
}

// The return is calculated but not saved, and that is enough for function 10 to stop with its
// message.
TEST_F(F125Modelo193, LosCertificadosPidenLaDeclaracionGrabada) {
  Abrir();
  Leer(2014, 1);
  Mensajes().Limpiar();
  f->Barra1Funcion(10);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El modelo 193 debe estar previamente grabado|"}));
}

TEST_F(F125Modelo193, TodosLosCertificadosEnUnSoloPdf) {
  // Joining the certificates needs the external program qpdf; without it the test is skipped
  // rather than failed.
  if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) GTEST_SKIP() << "qpdf no disponible";
  Abrir();
  Leer(2014, 1);
  f->Fecha->setValor(20150120);
  ASSERT_TRUE(f->Barra1->Grabacion());
  // Typing the key again reads back the stored return, which function 10 requires.
  f->Ejercicio->setValor(2014);
  f->TipoDeclaracion->setValor(1);
  Mensajes().Limpiar();
  f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
  // A new line leaves no stored one on screen, so function 10 offers all the certificates.
  f->Barra2->NuevoDetalle(false);
  Mensajes().Responder(true);  // all certificates
  f->Barra1Funcion(10);
  const QString unido = QDir(Carpeta193()).filePath(QStringLiteral("Certificados193.pdf"));
  ASSERT_TRUE(QFileInfo::exists(unido)) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(PaginasPdf(unido), 2);
  EXPECT_EQ(Escritorio().documentos, QStringList({unido}));
  // The parts are gone; only the joined document stays.
  EXPECT_EQ(QDir(Carpeta193()).entryList(QDir::Files), QStringList({"Certificados193.pdf"}));
}

TEST_F(F125Modelo193, UnCancelNoUneNadaYVaciaLaCarpeta) {
  Abrir();
  Leer(2014, 1);
  f->Fecha->setValor(20150120);
  ASSERT_TRUE(f->Barra1->Grabacion());
  f->Ejercicio->setValor(2014);
  f->TipoDeclaracion->setValor(1);
  Mensajes().Limpiar();
  f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
  f->Barra2->NuevoDetalle(false);
  QDir().mkpath(Carpeta193());
  // A PDF placed in the folder beforehand shows that the emptying also covers files this run did
  // not create.
  QFile viejo(QDir(Carpeta193()).filePath(QStringLiteral("C9.pdf")));
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.close();
  Mensajes().Responder(true);  // all certificates
  Mensajes().PulsarCancelarEn(2);  // after the first certificate
  f->Barra1Funcion(10);
  EXPECT_TRUE(QDir(Carpeta193()).entryList(QDir::Files).isEmpty());
  // With the joining given up, no document is opened, and for the same reason this test does not
  // look for qpdf.
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
}

}  // namespace
