// Screen 52 on the local engine: a declaration not yet saved offered to be
// calculated from the invoices (and not for a complementary one), the
// button states by year and company, the cash year check, the property
// postcode, the previous year's properties without their amounts, and
// button 7 saving the lines from line 2 before writing the agency file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "listings/data/Informe.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/informative/P52.h"

namespace {

// Judging by the rows used here, 6 holds invoices, 415 the customers and suppliers, 425 the
// declarations, 426 their party lines and 427 the properties. SetUp creates the tables from this
// list and also passes it on when it prepares the work tables.
constexpr int kFicheros[] = {6, 415, 425, 426, 427};

void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Sets up a company with one customer and one supplier and works the screen through its handlers.
// The usual path is Abrir, then Leer with the year and the kind, then a button or a change
// handler. Declarados shows the lines in memory, while e->Filas shows what was saved, and
// comparing the two tells whether an action stored anything.
class F52Modelo347 : public ::testing::Test {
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
    // The work tables are built on the company's application, so TearDown releases them after the
    // screen and before the company.
    trabajo = BaseTrabajoCatalogo(e->App(), {435}, QList<int>(std::begin(kFicheros), std::end(kFicheros)));
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("EMPRESA EJEMPLO SL");
    p.PersonaContacto = QStringLiteral("ANA LOPEZ");
    p.Telefono = QStringLiteral("912345678");
    p.CodigoPostal = 9001;
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    DatosPrincipal().AnoVersion2 = 2014;
    e->Insertar(415, {{"COD", "43000001"}, {"NIF", "B11111111"}, {"NOM", "CLIENTE UNO"}, {"TIP", 1},
                      {"POS", 28001}, {"PAI", "ES"}});
    e->Insertar(415, {{"COD", "40000001"}, {"NIF", "A22222222"}, {"NOM", "PROVEEDOR UNO"}, {"TIP", 2},
                      {"POS", 9001}, {"PAI", "ES"}});
    // The customer adds up to 2000 plus 1500, that is 3500. The supplier adds up to 8000 plus 100,
    // that is 8100, of which only the first entry is marked as paid in cash.
    Asiento(1, 20130310, 1, "43000001", 2000);
    Asiento(2, 20131001, 1, "43000001", 1500);
    Asiento(3, 20130505, 2, "40000001", 8000, "*");
    Asiento(4, 20130506, 2, "40000001", 100);
  }
  void TearDown() override {
    f.reset();
    trabajo.reset();
    e.reset();
    Reiniciar();
  }
  // An asterisk in Metalico marks the whole invoice as cash. DOB and NO347 are left empty, and the
  // tests count on these invoices entering the calculation.
  void Asiento(int Cod, int Fec, int Asitip, const char* Clipro, double Total, const char* Metalico = "") {
    e->Insertar(6, {{"EJE", "2013"}, {"SER", "A"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec}, {"ASITIP", Asitip},
                    {"CLIPRO", Clipro}, {"TOTFAC", Total}, {"DOB", ""}, {"NO347", ""}, {"ENMET", Metalico}});
  }
  void Abrir() {
    f = std::make_unique<TF52>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Types the year and the kind, answering the calculation offer.
  void Leer(int Ano, int Tipo, bool Calcular = true) {
    Mensajes().Limpiar();
    Mensajes().Responder(Calcular);
    f->Ejercicio->setValor(Ano);
    f->EjercicioSalidaconCambio();
    f->TipoDeclaracion->setValor(Tipo);
    f->TipoDeclaracionSalidaconCambio();
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
  }
  // Gives one text per line in the form LIN|TIP|NIF|IMP|IMPMET, such as
  // 2|A|A22222222|8100.00|8000.00. It moves the cursor of the party lines to the end.
  QStringList Declarados() const {
    QStringList r;
    TClientDataSet* d = f->Barra1->FicheroDetalle(1);
    for (d->First(); !d->Eof(); d->Next())
      r << QStringLiteral("%1|%2|%3|%4|%5")
               .arg(d->FieldByName("LIN")->AsInteger())
               .arg(d->FieldByName("TIP")->AsString().trimmed(), d->FieldByName("NIF")->AsString().trimmed(),
                    QString::number(d->FieldByName("IMP")->AsFloat(), 'f', 2),
                    QString::number(d->FieldByName("IMPMET")->AsFloat(), 'f', 2));
    return r;
  }

  TRaizTemporal raiz;
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TF52> f;
};

TEST_F(F52Modelo347, UnaDeclaracionNuevaSeCalculaDesdeLasFacturas) {
  Abrir();
  Leer(2013, 1);
  ASSERT_EQ(Mensajes().Textos(),
            QStringList({"El modelo 347 no está calculado|Confirme que desea realizar el cálculo"}));
  // The supplier's line has type A and the customer's type B. Numbering starts at 2, and the cash
  // column holds just the 8000 marked as cash, not the full 8100.
  EXPECT_EQ(Declarados(), QStringList({"2|A|A22222222|8100.00|8000.00", "3|B|B11111111|3500.00|0.00"}));
  // A no leaves the declaration empty.
  f->Barra1->NuevoMaestro();
  Leer(2012, 1, false);
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 0);
}

// The invoices of 2013 are there and the queued answer is yes, so an empty declaration shows that
// kind 2 does not reach the calculation.
TEST_F(F52Modelo347, LaComplementariaNoSeCalcula) {
  Abrir();
  Leer(2013, 2);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No existe declaración complementaria del periodo|Deberá introducir los datos manualmente"}));
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 0);
  EXPECT_TRUE(f->DeclaracionAnterior->isVisibleTo(f.get()));
}

// Boton5 and Boton6 are the expected states of those two buttons, and Icono6 is the picture of
// button 6, written in capitals because the test compares it that way.
struct CasoBotones {
  const char* nombre;
  int Ano;
  const char* Cif;
  bool Boton5, Boton6;
  const char* Icono6;
};

class F52Botones : public F52Modelo347, public ::testing::WithParamInterface<CasoBotones> {};

TEST_P(F52Botones, PorAnoYPorNIF) {
  // The tax number is replaced before the screen opens and before the year is typed, so the button
  // states are worked out with it.
  ParametrosActual().CIF = QString::fromLatin1(GetParam().Cif);
  Abrir();
  Leer(GetParam().Ano, 1, false);
  EXPECT_EQ(f->Barra1->Icono(5)->isEnabled(), GetParam().Boton5);
  EXPECT_EQ(f->Barra1->Icono(6)->isEnabled(), GetParam().Boton6);
  EXPECT_EQ(f->Barra1->RecursoIcono(6).isEmpty() ? QString() : f->Barra1->RecursoIcono(6).toUpper(),
            QString::fromLatin1(GetParam().Icono6));
  // This amount can be edited only from 2011 on, so among these cases 2010 is the one that expects
  // it disabled.
  EXPECT_EQ(f->Importe1->isEnabled(), GetParam().Ano >= 2011);
}

// Button 5 is available in 2010 but not in 2012 or 2013. In 2013 button 6 goes as well, unless the
// tax number starts with H; the last two cases differ only in that letter, so nothing else can
// explain the result.
INSTANTIATE_TEST_SUITE_P(Casos, F52Botones,
                         ::testing::Values(CasoBotones{"En2010", 2010, "B12345674", true, true, "BAR6"},
                                           CasoBotones{"En2012", 2012, "B12345674", false, true, "BAR4"},
                                           CasoBotones{"En2013", 2013, "B12345674", false, false, "BAR4"},
                                           CasoBotones{"En2013ConH", 2013, "H12345674", false, true, "BAR4"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(F52Modelo347, ElMetalicoDeOtroEjercicioVaEnOtraLinea) {
  Abrir();
  Leer(2013, 1, false);
  // The line already carries an ordinary amount of 5000 when cash of 2012 is added to it, within a
  // declaration for 2013.
  f->Importe->setValor(5000.0);
  f->EjercicioMetalico->setValor(2012);
  f->EjercicioMetalicoSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos().last(),
            "Los importes en metálico de ejercicios anteriores debe estar en otra línea|");
  // Besides the message, the handler puts the year back to zero, so the refused value does not
  // stay on the line.
  EXPECT_EQ(f->EjercicioMetalico->Valor().toInt(), 0);
}

TEST_F(F52Modelo347, ElCodigoPostalDaLaProvinciaYElTramoDeMunicipios) {
  Abrir();
  f->Postal->setValor(28001);
  f->PostalSalidaconCambio();
  // The province is the postcode without its last three digits: 28001 / 1000 gives 28. The range
  // of towns then runs from 28 * 1000 to 28999.
  EXPECT_EQ(f->Provincia->Valor().toInt(), 28);
  EXPECT_EQ(f->MunicipioDesde, 28000);
  EXPECT_EQ(f->MunicipioHasta, 28999);
}

TEST_F(F52Modelo347, LosInmueblesDelAnoAnteriorVienenSinImporte) {
  // The source row, from 2012, has an amount of 12000 that must not come across, while its tax
  // number and cadastral reference must.
  e->Insertar(427, {{"ANO", 2012}, {"TIPDEC", 1}, {"LIN", 1}, {"NOM", "INQUILINO"}, {"NIF", "C33333333"},
                    {"IMP", 12000.0}, {"SIT", 1}, {"REFCAT", "1234567AB1234C0001XY"}, {"POS", 28001}});
  e->Insertar(427, {{"ANO", 2013}, {"TIPDEC", 1}, {"LIN", 1}, {"NOM", "OTRO"}, {"NIF", "C44444444"},
                    {"IMP", 500.0}, {"SIT", 1}});
  // With this row the declaration of 2013 counts as saved, and its own property is loaded when the
  // key is read.
  e->Insertar(425, {{"ANO", 2013}, {"TIPDEC", 1}, {"FECEMI", 20140110}});
  Abrir();
  Leer(2013, 1, false);
  f->InmueblesEjercicioAnterior();
  TClientDataSet* d = f->Barra1->FicheroDetalle(2);
  ASSERT_EQ(d->RecordCount(), 2);
  d->Last();
  EXPECT_EQ(d->FieldByName("LIN")->AsInteger(), 2);
  EXPECT_EQ(d->FieldByName("NIF")->AsString().trimmed(), "C33333333");
  EXPECT_EQ(d->FieldByName("REFCAT")->AsString().trimmed(), "1234567AB1234C0001XY");
  EXPECT_EQ(d->FieldByName("IMP")->AsFloat(), 0.0);
}

TEST_F(F52Modelo347, ElBoton7GrabaDesdeLaLinea2YEscribeElFichero) {
  ParametrosActual().CIF = QStringLiteral("H12345674");
  Escritorio().Limpiar();
  Abrir();
  Leer(2013, 1);
  f->Fecha->setValor(20140120);
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // no web page
  f->Barra1Funcion(7);
  // The value is back at zero once the button has finished.
  EXPECT_EQ(f->QueGenerar, 0);
  const QList<QVariantMap> lineas = e->Filas(426, QStringLiteral("ANO,TIPDEC,LIN"));
  // Nothing else in the test saves, so these rows come from the button; both are needed before
  // they are indexed.
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_EQ(lineas[0].value("LIN").toInt(), 2);
  EXPECT_EQ(lineas[0].value("NIF").toString().trimmed(), "A22222222");
  EXPECT_EQ(lineas[1].value("LIN").toInt(), 3);
  const QString fichero = QDir(agencia.path()).filePath(QStringLiteral("347_2013_%1.347").arg(e->App().BDatos));
  EXPECT_TRUE(QFileInfo::exists(fichero)) << Mensajes().Textos().join('\n').toStdString();
  // The declarant and its two parties.
  EXPECT_EQ(QFileInfo(fichero).size(), 3 * 502);
  ASSERT_FALSE(Mensajes().Textos().isEmpty());
  // Only the start is compared, because the rest of the text varies with the run.
  EXPECT_TRUE(Mensajes().Textos().last().startsWith("Ficheros generados: ")) << Mensajes().Textos().last().toStdString();
  // The question about the web page was answered no, so no address may have been opened.
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

// The listing of the party lines, saved first and filtered to the
// declaration, written as a PDF.
TEST_F(F52Modelo347, ElListadoDeDatosGrabaYSaleEnPDF) {
  Abrir();
  Leer(2013, 1);
  f->Fecha->setValor(20140120);
  const QString pdf = QDir(agencia.path()).filePath(QStringLiteral("datos347.pdf"));
  // The path is set before listing, so the report goes to this file.
  f->Informe1->RutaPDF = pdf;
  f->ListarDeclarados(26);
  // No save was requested before, so the two rows were stored by the listing itself.
  EXPECT_EQ(e->Filas(426, QStringLiteral("ANO,TIPDEC,LIN")).size(), 2);
  EXPECT_EQ(f->Informe1->Titulo, "Datos Modelo 347. Ejercicio 2013");
  EXPECT_TRUE(f->Informe1->DobleCabecera);
  EXPECT_TRUE(QFileInfo::exists(pdf)) << Mensajes().Textos().join('\n').toStdString();
}

TEST_F(F52Modelo347, UnEjercicioFueraDeLosDisenosNoSeEmite) {
  Abrir();
  Leer(2002, 1, false);
  f->Fecha->setValor(20030120);
  // Removes the calculation question, so the only text left is the refusal of button 5.
  Mensajes().Limpiar();
  f->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El programa no permite emitir el modelo 347 del ejercicio indicado|"}));
  // The refusal comes before any save: the declaration's table is still empty.
  EXPECT_TRUE(e->Filas(425, QStringLiteral("ANO,TIPDEC")).isEmpty());
}

// Letters need the declaration saved first.
TEST_F(F52Modelo347, LasCartasPidenLaDeclaracionGrabada) {
  Abrir();
  Leer(2013, 1, false);
  Mensajes().Limpiar();
  // The declaration is on the screen but has no row in 425, so the button stops at its message.
  f->Barra1Funcion(10);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El modelo 347 debe estar previamente grabado|"}));
}

}  // namespace
