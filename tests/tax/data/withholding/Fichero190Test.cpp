// The outputs of a saved Modelo 190: the checks of its lines (each rule in
// order, several on one line, numbered across the lines, none before
// 2012), the writer set of each year and the second run of the 2004-2005
// file, the declarant's record, the file of 2014 written from the stored
// lines with its perceptor record, and what follows a failure (every error
// in one window, the output's day back to 0) or a success (today, the
// agency's page), on both engines.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/withholding/Fichero190.h"
#include "tax/data/withholding/Modelo190.h"

namespace {

// A line that passes every check with clave A and subclave 0, as the first case confirms. The
// cases then spoil one or a few fields, so an error can be traced to the change. Family situation
// 3 keeps clear of two rules: 1 asks for descendants and 2 for the spouse's tax id.
TLineaValidacion190 LineaCompleta(const char* Clave, int Subclave) {
  TLineaValidacion190 l;
  l.Linea = 1;
  l.NIF = QStringLiteral("25296158E");
  l.Nombre = QStringLiteral("PEREZ GARCIA MARIA");
  l.Clave = QString::fromLatin1(Clave);
  l.Subclave = Subclave;
  l.Provincia = 28;
  l.Percepcion = 1000;
  l.AnoNacimiento = 1970;
  l.SituacionFamiliar = 3;
  l.TipoRelacion = 1;
  return l;
}

// One rule or exception: Cambiar spoils the complete line, Clave and Subclave choose which rules
// apply, and Errores holds the texts expected in order. An empty Errores means the line must pass.
struct CasoValidacion {
  const char* nombre;
  std::function<void(TLineaValidacion190&)> Cambiar;
  const char* Clave;
  int Subclave;
  QStringList Errores;
};

class Validacion190 : public ::testing::TestWithParam<CasoValidacion> {};

TEST_P(Validacion190, CadaReglaEnSuOrden) {
  TLineaValidacion190 l = LineaCompleta(GetParam().Clave, GetParam().Subclave);
  // Cases that need no change leave Cambiar empty, and calling an empty std::function throws.
  if (GetParam().Cambiar) GetParam().Cambiar(l);
  EXPECT_EQ(ErroresLinea190(l), GetParam().Errores);
}

// Shared by the case of clave B and by the numbering test further down, so both expect the same
// text.
const QString kSinImportes =
    QStringLiteral("La percepción íntegra y la valoración en especie no pueden ser 0 simultaneamente");

INSTANTIATE_TEST_SUITE_P(
    Reglas, Validacion190,
    ::testing::Values(
        CasoValidacion{"LineaCompleta", {}, "A", 0, {}},
        CasoValidacion{"SinNIFNiProvincia",
                       [](TLineaValidacion190& l) {
                         // The tax id and the province are independent rules: both errors are
                         // reported, the tax id first, and the check doesn't stop at the first
                         // one.
                         l.NIF.clear();
                         l.Provincia = 0;
                       },
                       "G", 1,
                       {"N.I.F. del perceptor obligatorio", "Código de Provincia obligatorio"}},
        CasoValidacion{"ElRepresentanteBasta", [](TLineaValidacion190& l) {
                         l.NIF.clear();
                         // The representative's tax id stands in for the perceptor's, so leaving
                         // the latter empty is no error here.
                         l.NIFRepresentante = QStringLiteral("74003828V");
                       },
                       "G", 1, {}},
        CasoValidacion{"ClaveBSinSubclaveNiImportes", [](TLineaValidacion190& l) { l.Percepcion = 0; }, "B", 0,
                       {"Subclave obligatoria para declarantes con clave B", kSinImportes}},
        CasoValidacion{"ClaveHSinSubclave", {}, "H", 0, {"Subclave obligatoria para declarantes con clave H"}},
        CasoValidacion{"LaEspecieBasta", [](TLineaValidacion190& l) {
                         l.Percepcion = 0;
                         // The rule objects only when both amounts are 0, so a valuation of 50 is
                         // enough for clave G. Claves C and D have another text, which speaks of
                         // the perception alone.
                         l.Valoracion = 50;
                       },
                       "G", 1, {}},
        CasoValidacion{"ClaveCSinImportes", [](TLineaValidacion190& l) { l.Percepcion = 0; }, "C", 0,
                       {"La percepción íntegra no puede ser 0"}},
        CasoValidacion{"ClaveDSinNada",
                       [](TLineaValidacion190& l) {
                         // Clave D has its own demands, and three of them fail at once here: the
                         // amount, the year of birth and the family situation, reported in that
                         // order.
                         l.Percepcion = 0;
                         l.AnoNacimiento = 0;
                         l.SituacionFamiliar = 0;
                       },
                       "D", 0,
                       {"La percepción íntegra no puede ser 0", "Año de nacimiento obligatorio para clave D",
                        "Situación familiar obligatoria para clave D"}},
        CasoValidacion{"ClaveESinSubclave", {}, "E", 0, {}},
        CasoValidacion{"NegativoDelEjercicio", [](TLineaValidacion190& l) { l.Percepcion = -10; }, "G", 1,
                       {"No puede haber importes negativos para el mismo ejercicio de devengo"}},
        CasoValidacion{"NegativoDeOtroAno", [](TLineaValidacion190& l) {
                         l.Percepcion = -10;
                         // A negative amount passes when it belongs to another year, as 2013 does
                         // here. The same -10 without Devengo is refused in the case before.
                         l.Devengo = 2013;
                       },
                       "G", 1, {}},
        CasoValidacion{"ClaveASinTipoDeRelacion", [](TLineaValidacion190& l) { l.TipoRelacion = 0; }, "A", 0,
                       {"Tipo de relación obligatoria para clave A"}},
        CasoValidacion{"ConyugeACargoSinNIF", [](TLineaValidacion190& l) { l.SituacionFamiliar = 2; }, "A", 0,
                       {"El N.I.F. del cónyuge es obligatorio en la situación familiar <cónyuge a cargo>"}},
        CasoValidacion{"ConyugeACargoConNIF", [](TLineaValidacion190& l) {
                         l.SituacionFamiliar = 2;
                         // Situation 2 needs the spouse's tax id. The case before has the same
                         // situation without it and gets the error.
                         l.NIFConyuge = QStringLiteral("74003828V");
                       },
                       "A", 0, {}},
        CasoValidacion{"SolteroConHijosSinDescendientes", [](TLineaValidacion190& l) { l.SituacionFamiliar = 1; },
                       "A", 0,
                       {"El número de descendientes no puede ser 0 en la situación familiar <soltero con hijos>"}},
        CasoValidacion{"SolteroConHijosMayores", [](TLineaValidacion190& l) {
                         l.SituacionFamiliar = 1;
                         // The rule asks for some descendant, and two in this one field meet it
                         // with the other descendant fields left as they were.
                         l.Descendientes3 = 2;
                       },
                       "A", 0, {}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The years are chosen around the changes: 2003 has its own generator and initialiser, 2004 and
// 2005 share a generator that needs a second run, and from 2006 the general one is used. The
// general initialiser already serves 2004.
TEST(Escritor190, CadaEjercicioSuJuegoDeRutinas) {
  using Generador = void (*)(RegistroMaestro190&);
  using Inicializador = void (*)(RegistroMaestro190&);
  const struct {
    int Ano;
    Generador Generar;
    Inicializador Inicializar;
    bool Segunda;
  } casos[] = {{2003, &GenerarModelo190_2003, &InicializarMaestro190_2003, false},
               {2004, &GenerarModelo190_2004, &InicializarMaestro190, true},
               {2005, &GenerarModelo190_2004, &InicializarMaestro190, true},
               {2006, &GenerarModelo190, &InicializarMaestro190, false},
               {2014, &GenerarModelo190, &InicializarMaestro190, false}};
  for (const auto& c : casos) {
    const TEscritor190 e = EscritorModelo190(c.Ano);
    // target returns null when the stored callable is of another type, so this stops the test
    // before the pointer is followed.
    ASSERT_NE(e.Generar.target<Generador>(), nullptr) << c.Ano;
    EXPECT_EQ(*e.Generar.target<Generador>(), c.Generar) << c.Ano;
    EXPECT_EQ(*e.InicializarMaestro.target<Inicializador>(), c.Inicializar) << c.Ano;
    EXPECT_EQ(e.SegundaPasada, c.Segunda) << c.Ano;
  }
}

// Serves both the tests without a database and the fixture. Carpeta is stored just as it comes, so
// callers pass it with its closing slash.
TParametrosActual Parametros(const QString& Carpeta) {
  TParametrosActual p;
  p.CIF = QStringLiteral("B12345674");
  p.Nombre = QStringLiteral("MUÑOZ & HIJOS, S.L.");
  p.CodigoAdministracion = 28600;
  p.TipodeVia = QStringLiteral("CL");
  p.Domicilio = QStringLiteral("Mayor");
  p.NumeroVia = QStringLiteral("1");
  p.Poblacion = QStringLiteral("Madrid");
  p.CodigoPostal = 28013;
  p.PersonaContacto = QStringLiteral("Ana Pérez");
  p.Telefono = QStringLiteral("915551234");
  p.RutaFicherosAEAT = Carpeta;
  return p;
}

TEST(Maestro190, ElDeclaranteDeLaEmpresaYLaCarpetaPorSalidaYAno) {
  // Internet goes with output 3 alone. The folder goes with output 3 in 2011 as well, and in the
  // 2012 case also with output 2, so the two columns differ there.
  const struct {
    int Ano, Salida;
    bool Internet, ConCarpeta;
  } casos[] = {{2011, 1, false, false}, {2011, 3, true, true}, {2012, 2, false, true}, {2014, 3, true, true}};
  for (const auto& c : casos) {
    RegistroMaestro190 m;
    // The second value of the request, 3, is the kind of return: it must turn into Sustitutiva set
    // and Complementaria clear, with the number of the earlier return in Anterior.
    PrepararMaestro190(m, TPeticionFichero190{c.Ano, 3, 20150120, QStringLiteral("1900000000001"), c.Salida,
                                              QStringLiteral("EMP1")},
                       Parametros(QStringLiteral("/agencia/")), EscritorModelo190(c.Ano));
    EXPECT_EQ(m.Internet, c.Internet) << c.Ano << "/" << c.Salida;
    EXPECT_EQ(m.RutaFichero, c.ConCarpeta ? QStringLiteral("/agencia/") : QString()) << c.Ano << "/" << c.Salida;
    // The folder and the file name go together: an output that needs no folder leaves both empty.
    EXPECT_EQ(m.NombreFichero, c.ConCarpeta ? QStringLiteral("190_%1_EMP1.190").arg(c.Ano) : QString());
    EXPECT_EQ(m.Ejercicio, c.Ano);
    EXPECT_EQ(m.NIFRetenedor, "B12345674");
    EXPECT_EQ(m.Provincia, 28);
    // The street number is the text "1" in the parameters and a number in the record.
    EXPECT_EQ(m.NumeroDireccion, 1);
    EXPECT_EQ(m.FechaEmision, 20150120);
    EXPECT_TRUE(m.Sustitutiva);
    EXPECT_FALSE(m.Complementaria);
    EXPECT_EQ(m.Anterior, "1900000000001");
    EXPECT_EQ(m.NombreContacto, "Ana Pérez");
  }
  EXPECT_EQ(NombreFichero190(2014, QStringLiteral("EMP1")), "190_2014_EMP1.190");
}

// What a fake writer set is asked, in order.
struct TEscritorGrabado {
  // Calls pile up for as long as the object lives, so a test that compares the whole list needs a
  // new recorder for each run.
  QStringList llamadas;
  // With these defaults, Listado true and no errors, a run counts as a success. A test sets both
  // fields to simulate a failure.
  bool listado = true;
  QStringList errores;
  // The routines capture this object by pointer, so it must outlive the writer it returns and must
  // not be moved meanwhile. They read listado and errores when called, not when the writer is
  // built.
  TEscritor190 Escritor(bool Segunda) {
    TEscritor190 e;
    e.InicializarMaestro = [this](RegistroMaestro190& m) {
      // Replaces the whole record, so it has to run before the declarant's details are filled in
      // or they would be lost.
      m = RegistroMaestro190{};
      llamadas << QStringLiteral("InicializarMaestro");
    };
    e.AbrirFichero = [this](RegistroMaestro190&) { llamadas << QStringLiteral("AbrirFichero"); };
    e.InicializarDetalle = [this](RegistroDetalle190& d) {
      // Starts each line from an empty detail, so that no value of the previous perceptor is
      // carried into the next.
      d = RegistroDetalle190{};
      llamadas << QStringLiteral("InicializarDetalle");
    };
    e.GrabarDetalle = [this](RegistroMaestro190&, const RegistroDetalle190& d) {
      // The tax id and the clave are enough to tell which line was written and in what order.
      llamadas << QStringLiteral("GrabarDetalle ") + d.NIFPerceptor + QLatin1Char(' ') + d.Clave;
    };
    e.Generar = [this](RegistroMaestro190& m) {
      // Noting UltimaEmpresa is what tells the closing second run apart from the first in the list
      // of calls.
      llamadas << QStringLiteral("Generar UltimaEmpresa=%1").arg(m.UltimaEmpresa ? 1 : 0);
      m.Listado = listado;
      m.NumeroErrores = 0;
      // The count goes back to 0 on each run and is raised before it is used as an index, so the
      // errors take places 1, 2 and so on, as the real writers number them.
      for (const QString& t : errores) m.Errores[++m.NumeroErrores] = t;
    };
    e.SegundaPasada = Segunda;
    return e;
  }
};

class Fichero190Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    e->App().BDatos = QStringLiteral("EMP1");
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // Replaces the shared parameters as a whole, with the temporary folder as the place for the
    // files. TearDown resets them.
    ParametrosActual() = Parametros(agencia.path() + QLatin1Char('/'));
    // A fixed day makes the stamp of a successful output predictable: 20150715.
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  }
  void TearDown() override {
    FijarReloj(QDateTime());
    ParametrosActual().Reiniciar();
    e.reset();
  }
  // Fic is the day of the last file output. Tests that look for its return to 0 pass an earlier
  // day, because the default 0 would hide whether anything was written.
  void Cabecera(int Ano, int Tip, int Fic = 0) {
    e->Insertar(190, {{"ANO", Ano}, {"TIP", Tip}, {"FEC", 20150120}, {"DECANT", ""}, {"GRA190", 20150120},
                      {"FIC190", Fic}, {"LIS190", 0}});
  }
  // The columns without a parameter are stored as zero or empty, so a line has no representative,
  // no accrual year and no family details. Its errors therefore depend on the values passed.
  void Linea(int Ano, int Tip, int Lin, const char* Nif, const char* Nom, int Pro, const char* Cla, int Sub,
             double Perdin, double Retdin) {
    e->Insertar(191, {{"ANO", Ano}, {"TIP", Tip}, {"LIN", Lin}, {"NIF", Nif}, {"NIFREP", ""}, {"NOM", Nom},
                      {"PRO", Pro}, {"CLA", Cla}, {"SUBCLA", Sub}, {"PERDIN", Perdin}, {"RETDIN", Retdin},
                      {"VALESP", 0.0}, {"EFEESP", 0.0}, {"REPESP", 0.0}, {"DEV", 0}, {"CEUMEL", ""},
                      {"TIPCON", 0}, {"ANONAC", 0}, {"GRAMIN", 0}, {"SITFAM", 0}, {"NIFCON", ""}, {"RED", 0.0},
                      {"GAS", 0.0}, {"PEN", 0.0}, {"ANU", 0.0}});
  }
  // The lines of the worked example of 2014.
  void Ejemplo2014() {
    Cabecera(2014, 1);
    Linea(2014, 1, 1, "25296158E", "CLIENTE TRES", 28, "G", 1, 1500, 225);
    Linea(2014, 1, 2, "74003828V", "CLIENTE CUATRO", 41, "G", 1, 2000, 300);
    // Clave H with subclave 0 is the single error of the example; the first two lines pass.
    Linea(2014, 1, 3, "X1111111G", "SUMINISTROS NANDU SA", 8, "H", 0, 300, 6);
  }
  // Looks for the header by year and kind because a test may store several. The -1 for a missing
  // one differs from the 0 left by a failed output.
  int Fic190(int Ano, int Tip) {
    for (const QVariantMap& f : e->Filas(190, QStringLiteral("ANO,TIP")))
      if (f.value("ANO").toInt() == Ano && f.value("TIP").toInt() == Tip) return f.value("FIC190").toInt();
    return -1;
  }
  static constexpr int kFicheros[] = {190, 191};
  TTrabajoLocalPrueba trabajo;
  QTemporaryDir agencia;
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(Fichero190Motores, ElEjemploDe2014DaLaSubclaveDeLaClaveH) {
  Ejemplo2014();
  // Another return's lines are not read.
  Linea(2014, 2, 1, "", "SIN NIF", 0, "B", 0, 0, 0);
  // The line of return 2 lacks tax id, province, subclave and amounts, so if it were read the list
  // would grow beyond one error.
  const QList<TErrorValidacion190> r = ErroresFichero190(2014, 1);
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0].Codigo, 1);
  // Linea is the number stored with the line, here the third, while Codigo counts the errors and
  // starts at 1.
  EXPECT_EQ(r[0].Linea, 3);
  EXPECT_EQ(r[0].NIF, "X1111111G");
  EXPECT_EQ(r[0].Clave, "H");
  EXPECT_EQ(r[0].Texto, "Subclave obligatoria para declarantes con clave H");
}

TEST_P(Fichero190Motores, LosErroresSeNumeranSeguidosEntreLineas) {
  Cabecera(2014, 2);
  Linea(2014, 2, 1, "25296158E", "UNO", 28, "B", 0, 0, 0);
  Linea(2014, 2, 2, "74003828V", "DOS", 0, "G", 1, 100, 15);
  QStringList r;
  for (const TErrorValidacion190& x : ErroresFichero190(2014, 2))
    r << QStringLiteral("%1 %2 %3").arg(x.Codigo).arg(x.Linea).arg(x.Texto);
  EXPECT_EQ(r, QStringList({"1 1 Subclave obligatoria para declarantes con clave B", "2 1 " + kSinImportes,
                            "3 2 Código de Provincia obligatorio"}));
}

TEST_P(Fichero190Motores, LaValidacionPreguntaYElNoDetieneLaSalida) {
  Ejemplo2014();
  TInforme listado;
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(false);  // do not go on
  // True means that the output must stop. It takes errors and a no to the second question; turning
  // down the list has no effect on it.
  EXPECT_TRUE(ValidarFichero190(TPeticionFichero190{2014, 1, 20150120, QString(), 3, "EMP1"}, listado));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Se han detectado errores en la generación del fichero|Confirme si desea visualizar una "
                         "relación de los mismos",
                         "Confirme si desea generar el fichero a pesar de los errores|"}));
  // The checking shows its own progress window, apart from the one of the generation.
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Validando Fichero");
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Mensajes().Responder(true);  // go on all the same
  // The same faulty line gives false once the user agrees to go on, so false doesn't mean that the
  // lines have no errors.
  EXPECT_FALSE(ValidarFichero190(TPeticionFichero190{2014, 1, 20150120, QString(), 3, "EMP1"}, listado));
}

TEST_P(Fichero190Motores, Antesde2012NoSeValida) {
  Cabecera(2011, 1);
  // This line would break several rules from 2012 on. For 2011 the lines are not even gone
  // through: there is no question and no progress window.
  Linea(2011, 1, 1, "", "SIN NADA", 0, "B", 0, 0, 0);
  TInforme listado;
  EXPECT_FALSE(ValidarFichero190(TPeticionFichero190{2011, 1, 20120120, QString(), 1, "EMP1"}, listado));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
}

// The file for filing of 2005 closes with a second run of the generator
// that has UltimaEmpresa set; its paper form runs it once.
TEST_P(Fichero190Motores, El2005ParaLaAgenciaGeneraDosVeces) {
  Cabecera(2005, 1);
  Linea(2005, 1, 2, "74003828V", "DOS", 41, "G", 1, 100, 15);
  Linea(2005, 1, 1, "25296158E", "UNO", 28, "A", 0, 900, 90);
  for (int salida : {3, 1}) {
    TEscritorGrabado g;
    RegistroMaestro190 m;
    const TPeticionFichero190 p{2005, 1, 20060120, QString(), salida, "EMP1"};
    // The recorder takes the SegundaPasada of the real 2005 writer, so the test follows the
    // setting that this year has in use.
    const TEscritor190 escritor = g.Escritor(EscritorModelo190(2005).SegundaPasada);
    PrepararMaestro190(m, p, ParametrosActual(), escritor);
    EscribirFichero190(m, p, escritor);
    QStringList esperadas{"InicializarMaestro", "AbrirFichero", "InicializarDetalle", "GrabarDetalle 25296158E A",
                          "InicializarDetalle", "GrabarDetalle 74003828V G", "Generar UltimaEmpresa=0"};
    // The second run needs both the flag of the year and output 3. With output 1 the flag is set
    // as well, yet the generator runs once.
    if (salida == 3) esperadas << "Generar UltimaEmpresa=1";
    EXPECT_EQ(g.llamadas, esperadas) << salida;
  }
}

TEST_P(Fichero190Motores, UnaGeneracionFallidaDejaElFicheroACeroYMuestraLosErrores) {
  Cabecera(2014, 1, 20150301);
  Linea(2014, 1, 1, "25296158E", "UNO", 28, "G", 1, 100, 15);
  TEscritorGrabado g;
  g.listado = false;
  g.errores = {"Primer error", "Segundo error"};
  // The generator reports its failure through Listado, not through a return value, and
  // GenerarFichero190 turns that into false.
  EXPECT_FALSE(GenerarFichero190(TPeticionFichero190{2014, 1, 20150120, QString(), 3, "EMP1"}, g.Escritor(false)));
  // The errors are joined in a single text, each with an asterisk before it and a carriage return
  // after it. The closing bar separates an empty second part.
  EXPECT_EQ(Mensajes().Textos(), QStringList({"* Primer error\r* Segundo error\r|"}));
  ASSERT_EQ(Mensajes().mostrados.size(), 1);
  EXPECT_EQ(Mensajes().mostrados.last().tipo, TMensajeMostrado::Ayuda);
  EXPECT_EQ(Mensajes().mostrados.last().ancho, 500);
  EXPECT_EQ(Mensajes().mostrados.last().lineas, 20);
  // The header held 20150301, so the 0 shows that a failure clears the day of an earlier output.
  EXPECT_EQ(Fic190(2014, 1), 0);
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Generando modelo 190");
  // The progress window has to be closed on the way out of a failure too, or it would stay on the
  // screen.
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);

  // A success stamps today and offers the agency's page.
  Mensajes().Limpiar();
  // The same recorder serves for the success because its routines look at these fields at the
  // moment of the call.
  g.listado = true;
  g.errores.clear();
  Mensajes().Responder(true);
  EXPECT_TRUE(GenerarFichero190(TPeticionFichero190{2014, 1, 20150120, QString(), 3, "EMP1"}, g.Escritor(false)));
  // The day goes from the 0 of the failure to the fixed today, so a failed attempt doesn't prevent
  // a later one.
  EXPECT_EQ(Fic190(2014, 1), 20150715);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({QStringLiteral("Ficheros generados: ") + agencia.path() +
                         QStringLiteral("/190_2014_EMP1.190|¿ Desea acceder a la página Web de la Agencia Tributaria ?")}));
  EXPECT_EQ(Escritorio().direcciones.size(), 1);
}

// A file the writer cannot write is a failure too: a folder stands where
// the file goes.
TEST_P(Fichero190Motores, UnFicheroQueNoSePuedeEscribirEsUnFallo) {
  Cabecera(2014, 3, 20150301);
  Linea(2014, 3, 1, "25296158E", "UNO", 28, "G", 1, 100, 15);
  // A folder with the exact name of the file makes opening it for writing fail on any platform,
  // with no need to change permissions.
  ASSERT_TRUE(QDir(agencia.path()).mkdir(QStringLiteral("190_2014_EMP1.190")));
  EXPECT_FALSE(GenerarFichero190(TPeticionFichero190{2014, 3, 20150120, QString(), 3, "EMP1"}, EscritorModelo190(2014)));
  EXPECT_EQ(Fic190(2014, 3), 0);
  // One message, in the same asterisk form as the generator's errors, and neither the notice of
  // generated files nor the offer of the agency's page.
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos()[0].startsWith("* ")) << Mensajes().Textos()[0].toStdString();
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

// Which outputs need the agency folder: the file for filing always, the
// paper form and its PDF from 2012.
TEST_P(Fichero190Motores, LaCarpetaSoloSeExigeCuandoHaceFalta) {
  const struct {
    int Ano, Salida;
    const char* Primero;
  } casos[] = {{2011, 1, "No se ha instalado el sistema JAVA de gestión del modelo 190|Consulta con su proveedor"},
               {2011, 3, "Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla"},
               {2012, 2, "Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla"}};
  for (const auto& c : casos) {
    Mensajes().Limpiar();
    // The output number doubles as the kind of return, so the two cases of 2011 get headers with
    // different keys in the same table.
    Cabecera(c.Ano, c.Salida);
    // SetUp gives a valid folder, so it has to be emptied for the question to come up.
    ParametrosActual().RutaFicherosAEAT.clear();
    Mensajes().Responder(false);
    EXPECT_FALSE(GenerarFichero190(TPeticionFichero190{c.Ano, c.Salida, 20150120, QString(), c.Salida, "EMP1"},
                                   EscritorModelo190(c.Ano)));
    ASSERT_FALSE(Mensajes().Textos().isEmpty());
    // The 2011 paper form gets past the folder without being asked and stops at a different
    // message. In the other two cases the no to the folder question ends the output.
    EXPECT_EQ(Mensajes().Textos().first(), QString::fromUtf8(c.Primero)) << c.Ano << "/" << c.Salida;
  }
}

// The file of 2014 from the stored lines: its name, and the perceptor
// record of line 1 as the design of 2014 has it.
TEST_P(Fichero190Motores, ElFicheroDe2014DeLasLineasGrabadas) {
  Ejemplo2014();
  Mensajes().Responder(false);  // not to the agency's page
  ASSERT_TRUE(GenerarFichero190(TPeticionFichero190{2014, 1, 20150120, QString(), 3, "EMP1"}, EscritorModelo190(2014)))
      << Mensajes().Textos().join('\n').toStdString();
  QFile f(QDir(agencia.path()).filePath(QStringLiteral("190_2014_EMP1.190")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> registros = f.readAll().split('\n');
  ASSERT_EQ(registros.size(), 5);  // the declarant, three perceptors and the rest after the last line end
  // Amounts go in cents with a blank before them for the sign: 1500 becomes 0000000150000 and 225
  // becomes 0000000022500. Subclave 1 takes two places, 01, and the empty tax id of the
  // representative nine blanks.
  const QByteArray dorado = "2190" "2014" "B12345674" "25296158E" "         " +
                            QByteArray("CLIENTE TRES").leftJustified(40, ' ') + "28" "G" "01" " 0000000150000"
                            "0000000022500" " 0000000000000" "0000000000000" "0000000000000" "0000" "0";
  // Checks the expected text itself: a slip in the width of one of its fields would otherwise look
  // like a fault in the file.
  ASSERT_EQ(dorado.size(), 152);
  EXPECT_EQ(registros[1].left(152), dorado);
  // Leaves out the fifth piece, which is what remains after the last line end and not a record.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(registros[i].size(), 501) << i;  // 500 and the CR
  EXPECT_TRUE(registros[0].startsWith("1190" "2014" "B12345674"));
  EXPECT_EQ(Fic190(2014, 1), 20150715);
}

// Each test of the fixture runs once per engine, with the engine's name in the test's name, so a
// failure tells which one it belongs to.
INSTANTIATE_TEST_SUITE_P(Motores, Fichero190Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
