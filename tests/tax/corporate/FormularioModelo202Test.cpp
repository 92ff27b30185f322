// The Modelo 202 screen from 2013/3P on the local engine: the period
// proposed on opening, the fields over the form's pages, the declaration
// prepared from box C0599 (or not, when the calculation is declined), the
// periods refused, the turnover marks, the complementary declaration
// copied from the ordinary one, the box exits, the day of every save, the
// design-year check of the file and page 1's activity code on the screen,
// in the file and in the draft. What the screen asks of the engine is
// tested on both engines in the tax/data tests.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "common/FicheroAgencia.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "tax/FormularioDocumentos.h"
#include "tax/corporate/FormularioModelo202_2014.h"
#include "tax/PaginaModelo.h"
#include "tax/data/SalidaBorradores.h"

namespace {

constexpr int kFicheros[] = {12, 20, 140, 431};

void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosEmpresaActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class FModelo202 : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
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
    trabajo = BaseTrabajoCatalogo(e->App(), {}, QList<int>(std::begin(kFicheros), std::end(kFicheros)));
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    e->Insertar(140, {{"ANO", "2014"}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "12.000,00"}});
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.CCC = QStringLiteral("ES9121000418450200051332");
    p.ModalidadPagoAEAT = 3;
    p.CNAE93Actividad = QStringLiteral("4711");
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
  }
  void TearDown() override {
    f.reset();
    trabajo.reset();
    e.reset();
    FijarReloj(MomentoPrueba());
    Reiniciar();
  }
  void Abrir(bool Calcular = true) {
    Mensajes().Responder(Calcular);
    f = std::make_unique<TFModelo202_2014>();
    f->AnoVersion = 2015;
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Reads the key as the bar does when its third field is left.
  void Clave(int Ano, int Per, int Tipo, bool Calcular = true) {
    Mensajes().Responder(Calcular);
    f->Ejercicio->setValor(Ano);
    f->Periodo->setValor(Per);
    f->TipoDeclaracion->setValor(Tipo);
    f->TipoDeclaracionSalidaconCambio();
    f->Barra1->SalidaCampoClave(3, f->TipoDeclaracion);
  }
  QString Caja(int n) const { return QString::number(f->Casilla[n]->Valor().toDouble(), 'f', 2); }
  QVariantMap Declaracion(int Tipo) {
    for (const QVariantMap& c : e->Filas(431, QStringLiteral("ANO,PER,TIPDEC")))
      if (c.value("TIPDEC").toInt() == Tipo) return c;
    return {};
  }
  QString Textos() const { return Mensajes().Textos().join('\n'); }

  QTemporaryDir carpeta;
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TFModelo202_2014> f;
};

TEST_F(FModelo202, AbrirProponeElPeriodoYPreparaLaDeclaracion) {
  Abrir();
  EXPECT_EQ(f->objectName(), "F155");
  EXPECT_TRUE(f->Pagina->Cargada());
  EXPECT_TRUE(f->Pagina2->Cargada());
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2015);
  EXPECT_EQ(f->Periodo->Valor().toInt(), 2);
  EXPECT_EQ(f->EtiPeriodo->text(), "2P");
  EXPECT_EQ(f->EtiEjercicio->text(), "2015");
  EXPECT_EQ(f->Nif->text(), "B12345674");
  EXPECT_EQ(f->CNAE->text(), "4711");
  // Each box on its item of the page that has it.
  EXPECT_EQ(f->Casilla[1]->parentWidget(), f->Pagina);
  EXPECT_EQ(f->Casilla[42]->pos(), f->Pagina->Caja(QStringLiteral("EtiCasilla42")).topLeft());
  EXPECT_EQ(f->MasDel85->pos(), f->Pagina->Caja(QStringLiteral("EtiMarca8")).topLeft());
  EXPECT_EQ(f->ImporteIngreso->parentWidget(), f->Pagina2);
  // The new declaration from box C0599 of 2014.
  EXPECT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(Caja(1), "12000.00");
  EXPECT_EQ(Caja(3), "2160.00");
  EXPECT_EQ(QString::number(f->ImporteIngreso->Valor().toDouble(), 'f', 2), "2160.00");
  EXPECT_EQ(f->Negativa->Valor().toString(), "");
  EXPECT_EQ(f->TipoGravamen->Valor().toInt(), 5);
  EXPECT_EQ(f->FechaInicio->Valor().toInt(), 20150101);
  EXPECT_EQ(f->FechaEmision->Valor().toInt(), 20150715);
  // ModalidadPagoAEAT 3 proposes direct debit: no payment code then.
  EXPECT_EQ(f->FormaPago->Valor().toInt(), 2);
  EXPECT_EQ(f->EtiDomiciliacion->text(), "X");
  EXPECT_EQ(f->EtiAdeudo->text(), "");
  EXPECT_EQ(f->CCC->text(), "ES91 2100 0418 4502 0005 1332");
  EXPECT_FALSE(f->NRC->isVisibleTo(f.get()));
  EXPECT_FALSE(f->Casilla[2]->isEnabled());
  EXPECT_FALSE(f->Casilla[3]->isEnabled());
  EXPECT_TRUE(Textos().contains("El modelo 202 no está grabado|¿Desea realizar el cálculo?")) << Textos().toStdString();
}

TEST_F(FModelo202, LosCamposSonLosDeLaDeclaracion) {
  Abrir();
  QStringList columnas;
  for (TComponente* c : f->Components())
    if (auto* d = dynamic_cast<TEntrada*>(c); d && d->Barra() == 1 && !d->Field().isEmpty()) columnas << d->Field();
  columnas.sort();
  QStringList esperadas{"ANO", "PER", "TIPDEC", "FECEMI", "MODPAG", "FECINI", "JUS", "NRC", "NEG", "IMP"};
  for (int n = 0; n <= 9; ++n) esperadas << QStringLiteral("DATAD%1").arg(n);
  for (int n = 1; n <= 42; ++n)
    if (n != 10 && n != 11 && n != 12 && n != 15 && n != 35 && n != 41) esperadas << QStringLiteral("CAS%1").arg(n);
  esperadas.sort();
  EXPECT_EQ(columnas, esperadas);
  EXPECT_EQ(f->Empresa->Barra(), 0);
  EXPECT_EQ(f->Empresa->Valor().toInt(), 1);
}

TEST_F(FModelo202, RehusarElCalculoAunPoneElInicioLaFormaYLaFecha) {
  ParametrosActual().ModalidadPagoAEAT = 0;  // with an IBAN: charge to account
  Abrir(false);
  EXPECT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(Caja(1), "0.00");
  EXPECT_EQ(f->TipoGravamen->Valor().toInt(), 0);
  EXPECT_EQ(f->FechaInicio->Valor().toInt(), 20150101);
  EXPECT_EQ(f->FechaEmision->Valor().toInt(), 20150715);
  EXPECT_EQ(f->FormaPago->Valor().toInt(), 1);
  EXPECT_EQ(f->EtiAdeudo->text(), "X");
  EXPECT_TRUE(f->NRC->isVisibleTo(f.get()));
}

TEST_F(FModelo202, ElPrimerPeriodoLeeDosAnosAtrasYSinFilaNoCambiaLaBase) {
  Abrir();
  // 2015 P1 takes 2013, which has no row yet: box 1 stays as the new
  // declaration has it, not 2014's base.
  Clave(2015, 1, 1);
  EXPECT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(Caja(1), "0.00");
  EXPECT_EQ(Caja(3), "0.00");
  e->Insertar(140, {{"ANO", "2013"}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "1.000,50"}});
  Clave(2015, 3, 1);
  EXPECT_EQ(Caja(1), "12000.00");
  Clave(2015, 1, 1);
  EXPECT_EQ(Caja(1), "1000.50");
  EXPECT_EQ(Caja(3), "180.09");
}

struct TCasoPeriodo {
  int Ano, Per;
  bool Admitido;
};

class FModelo202Periodos : public FModelo202, public ::testing::WithParamInterface<TCasoPeriodo> {};

TEST_P(FModelo202Periodos, ElPeriodoAnteriorAlDisenoSeRehusa) {
  const TCasoPeriodo c = GetParam();
  Abrir();
  Mensajes().Limpiar();
  f->Ejercicio->setValor(c.Ano);
  f->Periodo->setValor(c.Per);
  f->PeriodoSalidaconCambio();
  const bool avisado = Textos().contains(
      "No se puede generar el modelo correspondiente al periodo indicado|El modelo está disponible a partir de 2013/3P");
  EXPECT_EQ(avisado, !c.Admitido) << Textos().toStdString();
  EXPECT_EQ(f->Periodo->Valor().toInt(), c.Admitido ? c.Per : 0);
  EXPECT_EQ(f->EtiPeriodo->text(), c.Admitido ? QStringLiteral("%1P").arg(c.Per) : QString());
}

INSTANTIATE_TEST_SUITE_P(Casos, FModelo202Periodos,
                         ::testing::Values(TCasoPeriodo{2011, 3, false}, TCasoPeriodo{2012, 1, false},
                                           TCasoPeriodo{2012, 3, false}, TCasoPeriodo{2013, 1, false},
                                           TCasoPeriodo{2013, 2, false}, TCasoPeriodo{2013, 3, true},
                                           TCasoPeriodo{2014, 1, true}));

// Page 1's "Código CNAE" on the screen, in the draft and in the written
// file (4 digits at position 74 of page 01): the activity's CNAE-2009 code
// ("C.N.A.E.", Real Decreto 475/2007), its "C.N.A.E. 93" only when that
// one is blank or 0; with neither, the warning before the file is written,
// which is written all the same, as the corporate-tax return does.
struct TCasoCNAE202 {
  const char* Nombre;
  const char* CNAE;
  const char* CNAE93;
  const char* Declarado;  // on the screen and in the draft
  const char* Fichero;    // the file's 4 digits
  bool Aviso;
};

constexpr TCasoCNAE202 kCasosCNAE202[] = {
    {"Solo2009", "4752", "0000", "4752", "4752", false},
    {"Solo93", "0000", "5211", "5211", "5211", false},
    {"Ambos", "4752", "5211", "4752", "4752", false},
    {"Ninguno", "0000", "0000", "0000", "0000", true},
    // A company with no activity at all: the file keeps the field blank.
    {"EnBlanco", "", "", "", "    ", true},
};

// The instalments the screen files from its first design, 2013/3P, on.
struct TPlazoCNAE202 {
  int Ano, Periodo;
};
constexpr TPlazoCNAE202 kPlazosCNAE202[] = {{2013, 3}, {2014, 2}};

void PrintTo(const TPlazoCNAE202& p, std::ostream* o) { *o << p.Ano << '/' << p.Periodo << 'P'; }
void PrintTo(const TCasoCNAE202& c, std::ostream* o) { *o << c.Nombre; }

class FModelo202CNAE : public FModelo202,
                       public ::testing::WithParamInterface<std::tuple<TPlazoCNAE202, TCasoCNAE202>> {
 protected:
  void TearDown() override {
    EstablecerFabricaFicheroAgencia({});
    EstablecerObservadorBorradores({});
    EstablecerVisorPDF({});
    FModelo202::TearDown();
  }
};

TEST_P(FModelo202CNAE, PantallaBorradorYFichero) {
  const auto [plazo, caso] = GetParam();
  const int ano = plazo.Ano;
  const int per = plazo.Periodo;
  for (int a : {2012, 2013, 2014})
    e->Insertar(20, {{"COD", QString::number(a)}, {"NOM", QString::number(a)}, {"INI", a * 10000 + 101},
                     {"FIN", a * 10000 + 1231}, {"MON", 2}});
  e->Insertar(140, {{"ANO", "2012"}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "10.000,00"}});
  e->Insertar(140, {{"ANO", "2013"}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "11.000,00"}});
  ParametrosActual().CNAEActividad = QString::fromLatin1(caso.CNAE);
  ParametrosActual().CNAE93Actividad = QString::fromLatin1(caso.CNAE93);
  e->App().PDFReader = false;
  e->App().DiscoLocal = e->App().DiscoPrograma;
  e->App().RutaTemporalesC = raiz.Ruta("TEMP") + "/";
  Abrir();
  Clave(ano, per, 1);
  ASSERT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(f->CNAE->text(), QLatin1String(caso.Declarado));

  // Function 6: saved, then the file; the messages seen when it is opened
  // for writing.
  QStringList alEscribir{QStringLiteral("(no se ha escrito)")};
  EstablecerFabricaFicheroAgencia([&alEscribir](const QString& Fichero) {
    alEscribir = Mensajes().Textos();
    return std::make_unique<QSaveFile>(Fichero);
  });
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // not to the agency's page
  f->Barra1Funcion(6);
  EXPECT_EQ(alEscribir, caso.Aviso ? QStringList{QStringLiteral("El código CNAE de la actividad no es válido|")}
                                   : QStringList())
      << Textos().toStdString();
  QFile fichero(carpeta.filePath(QStringLiteral("%1_202_%2_%3P.202").arg(e->App().BDatos).arg(ano).arg(per)));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << Textos().toStdString();
  const QByteArray pagina1 = fichero.readAll();
  ASSERT_TRUE(pagina1.startsWith("<T20201>"));
  EXPECT_EQ(pagina1.mid(65, 8), QStringLiteral("0101%1").arg(ano).toLatin1());
  EXPECT_EQ(pagina1.mid(73, 4), QByteArray(caso.Fichero));

  // Function 7: the draft of what was saved, to PDF.
  QList<TOperacionBorrador> operaciones;
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { operaciones << o; });
  EstablecerVisorPDF([](const TDatosVisorPDF&) {});
  AlMostrarseModal([](QWidget* w) {
    if (auto* v = qobject_cast<TVentanaDocumentos*>(w)) v->ImagenPDF->click();
  });
  Mensajes().Limpiar();
  f->Barra1Funcion(7);
  QString escrito = QStringLiteral("<ninguno>");
  for (const TOperacionBorrador& o : operaciones)
    if (o.Operacion == 1 && o.Nombre == QLatin1String("EtiCNAE")) escrito = o.Valor;
  EXPECT_EQ(escrito, QLatin1String(caso.Declarado)) << Textos().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, FModelo202CNAE,
                         ::testing::Combine(::testing::ValuesIn(kPlazosCNAE202),
                                            ::testing::ValuesIn(kCasosCNAE202)),
                         [](const auto& i) {
                           const TPlazoCNAE202 k = std::get<0>(i.param);
                           return std::to_string(k.Ano) + "_" + std::to_string(k.Periodo) + "P_" +
                                  std::get<1>(i.param).Nombre;
                         });

TEST_F(FModelo202, LasMarcasDeCifraDeNegociosSeExcluyen) {
  Abrir();
  f->MasDel85->setValor(QStringLiteral("*"));
  f->MasDe10->setValor(QStringLiteral("*"));
  f->MasDe20->setValor(QStringLiteral("*"));
  EXPECT_EQ(f->MasDe10->Valor().toString(), "");
  EXPECT_EQ(f->MasDe20->Valor().toString(), "*");
  f->MasDe60->setValor(QStringLiteral("*"));
  EXPECT_EQ(f->MasDe20->Valor().toString(), "");
  EXPECT_EQ(f->MasDe60->Valor().toString(), "*");
  EXPECT_EQ(f->MasDel85->Valor().toString(), "*");
}

TEST_F(FModelo202, LasSalidasDeLasCasillasCalculanElBloqueYElResultado) {
  Abrir(false);
  f->Casilla[19]->setValor(400000.0);
  f->Casilla[20]->setValor(300000.0);
  f->Casilla[20]->OnSalidaconCambio(f->Casilla[20]);
  EXPECT_EQ(Caja(23), "100000.00");
  EXPECT_EQ(Caja(21), "17.00");
  EXPECT_EQ(Caja(24), "21.00");
  EXPECT_EQ(Caja(26), "72000.00");
  EXPECT_EQ(Caja(29), "100.00");
  EXPECT_EQ(Caja(34), "72000.00");
  EXPECT_EQ(QString::number(f->ImporteIngreso->Valor().toDouble(), 'f', 2), "72000.00");
  // A non-zero box 18 wins over box 26.
  f->Casilla[16]->setValor(1000.0);
  f->Casilla[17]->setValor(25.0);
  f->Casilla[17]->OnSalidaconCambio(f->Casilla[17]);
  EXPECT_EQ(Caja(18), "250.00");
  EXPECT_EQ(Caja(34), "250.00");
  // Box 33 above box 32 becomes box 34; the first block then wins.
  f->Casilla[33]->setValor(300.0);
  f->Casilla[33]->OnSalidaconCambio(f->Casilla[33]);
  EXPECT_EQ(Caja(34), "300.00");
  f->Casilla[1]->setValor(1000.0);
  f->Casilla[1]->OnSalidaconCambio(f->Casilla[1]);
  EXPECT_EQ(Caja(3), "180.00");
  EXPECT_EQ(Caja(34), "0.00");
  EXPECT_EQ(QString::number(f->ImporteIngreso->Valor().toDouble(), 'f', 2), "180.00");
  EXPECT_EQ(f->Negativa->Valor().toString(), "");
}

TEST_F(FModelo202, LaComplementariaCopiaLaOrdinariaYCadaGrabacionAnotaSuDia) {
  Abrir();
  f->MasDe20->setValor(QStringLiteral("*"));
  ASSERT_TRUE(f->Barra1->Grabacion()) << Textos().toStdString();
  QVariantMap o = Declaracion(1);
  EXPECT_EQ(o.value("FECGRA").toInt(), 20150715);
  EXPECT_EQ(o.value("IMP").toDouble(), 2160.0);
  EXPECT_EQ(o.value("DATAD7").toString().trimmed(), "*");
  // The saved declaration stays on the screen.
  EXPECT_FALSE(f->Barra1->Insertar);
  EXPECT_EQ(Caja(1), "12000.00");
  EXPECT_EQ(f->EtiPeriodo->text(), "2P");

  // Type 2: the ordinary one's start, marks and result in box 2, which
  // leaves nothing more to pay.
  Clave(2015, 2, 2);
  EXPECT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(f->EtiComplementaria->text(), "X");
  EXPECT_TRUE(f->Casilla[2]->isEnabled());
  EXPECT_TRUE(f->Justificante->isEnabled());
  EXPECT_EQ(Caja(2), "2160.00");
  EXPECT_EQ(Caja(31), "0.00");
  EXPECT_EQ(Caja(3), "0.00");
  EXPECT_EQ(f->Negativa->Valor().toString(), "*");
  EXPECT_EQ(f->MasDe20->Valor().toString(), "*");

  // A later save of the ordinary one notes the day again.
  FijarReloj(QDateTime(QDate(2015, 7, 20), QTime(10, 0)));
  Clave(2015, 2, 1);
  ASSERT_FALSE(f->Barra1->Insertar);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Textos().toStdString();
  EXPECT_EQ(Declaracion(1).value("FECGRA").toInt(), 20150720);
}

TEST_F(FModelo202, ElFicheroDeUnEjercicioPosteriorAlDisenoSeRehusa) {
  Abrir();
  f->AnoVersion = 2014;
  Mensajes().Limpiar();
  f->Barra1Funcion(6);
  EXPECT_TRUE(Textos().contains("El programa no permite generar modelos de ese ejercicio")) << Textos().toStdString();
  EXPECT_TRUE(Declaracion(1).isEmpty());
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
