// What the summary of the return prints for the stored boxes and the
// company: the subtracted boxes in parentheses by year, a ticked check box
// as "X", the town after its postcode and the company type's text. The
// draft's lists of the company's registers and the annex files on the
// local engine and Firebird: the dates that keep a person or a holding
// on the list (0 and null alike), the period's rows only, the totals of
// every row; every page of the five years' drafts captioned as the screen
// captions its boxes, never by their internal names, with the company's
// NIF and name in each page's head.

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/Diseno200.h"
#include "EmpresaImpuesto200Prueba.h"
#include "platform/report/ModeloInforme.h"
#include "support/MensajesGuionados.h"

namespace {

using namespace impuesto200_prueba;

struct TCasoResumen {
  int Ejercicio;
  const char* Casilla;
  const char* Texto;
  const char* Impreso;
};

class TextoResumen200 : public ::testing::TestWithParam<TCasoResumen> {};

TEST_P(TextoResumen200, ParentesisSoloEnLasRestadas) {
  const TCasoResumen& k = GetParam();
  EXPECT_EQ(TextoResumenImpuesto200(k.Ejercicio, QString::fromLatin1(k.Casilla), QString::fromUtf8(k.Texto)),
            QString::fromUtf8(k.Impreso))
      << k.Ejercicio << " " << k.Casilla;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoResumen200,
    ::testing::Values(TCasoResumen{2013, "T14_5", "1.500,00", "(1.500,00)"},
                      TCasoResumen{2013, "B0552", "1.500,00", "1.500,00"},
                      TCasoResumen{2013, "T1418", "*", "X"}, TCasoResumen{2013, "C0176", "*", "X"},
                      TCasoResumen{2013, "B1302", "-20,00", "(-20,00)"},
                      TCasoResumen{2013, "B0561", "3,00", "(3,00)"},
                      // The withholdings show subtracted up to 2012 only.
                      TCasoResumen{2013, "C0595", "7,00", "7,00"}, TCasoResumen{2012, "C0595", "7,00", "(7,00)"},
                      TCasoResumen{2013, "T14_4", "8,00", "8,00"}, TCasoResumen{2013, "T14_2", "", "()"},
                      // The 2011 summary: eight boxes in parentheses, T14_5 not among them.
                      TCasoResumen{2011, "T14_3", "5,00", "(5,00)"}, TCasoResumen{2011, "C0595", "7,00", "(7,00)"},
                      TCasoResumen{2011, "T14_5", "9,00", "9,00"}, TCasoResumen{2012, "T14_5", "9,00", "(9,00)"}));

TEST(ResumenImpuesto200, PoblacionConSuCodigoPostal) {
  EXPECT_EQ(PoblacionResumenImpuesto200(8001, QStringLiteral("Barcelona")), QStringLiteral("08001. Barcelona"));
  EXPECT_EQ(PoblacionResumenImpuesto200(28013, QStringLiteral("Madrid")), QStringLiteral("28013. Madrid"));
  EXPECT_EQ(PoblacionResumenImpuesto200(0, QStringLiteral("Barcelona")), QStringLiteral("Barcelona"));
}

TEST(ResumenImpuesto200, TipoDeEmpresa) {
  const char* esperados[] = {"", "Sociedad Limitada", "Sociedad Anónima", "Sociedad Cooperativa", "", "",
                             "Unión Temporal de Empresas", "Sin fines de lucro", ""};
  for (int t = 0; t <= 8; ++t)
    EXPECT_EQ(TipoEmpresaResumenImpuesto200(t), QString::fromUtf8(esperados[t])) << t;
}

class ListasBorrador : public TEmpresaImpuesto200 {
 protected:
  ListasBorrador() : TEmpresaImpuesto200({33, 127, 128, 130, 136, 138, 149, 188, 456}) {}
  void SetUp() override {
    TEmpresaImpuesto200::SetUp();
    // The shipped designs and report projects of the source tree; no
    // reference tables, so the names of provinces and countries read empty.
    m->App().DiscoPrograma = QString();
    m->App().RutaRaiz = QStringLiteral(DUVURO_FUENTES "/install");
    m->App().CrearFichero900 = [](int) {};
    OlvidarDisenos200();
    ReiniciarInformesRave();
    e.Ejercicio = 2012;
    e.Periodo = QStringLiteral("2012");
    Mensajes().Limpiar();
  }
  void TearDown() override {
    ReiniciarInformesRave();
    OlvidarDisenos200();
    TEmpresaImpuesto200::TearDown();
  }
  // Page i of the 2012 draft filled: the items it wrote.
  QMap<QString, QString> Rellenar(int i) {
    const QString pagina = QStringLiteral("Pagina%1").arg(i);
    ProcesarInformeRave(0, QStringLiteral("SOCIEDADES2012,Borrador"), pagina);
    RellenarPaginaBorrador200(e, i);
    QMap<QString, QString> t;
    TProyectoInforme* p = ProyectoRaveActual();
    TInformeDefinido* r = p ? p->Informe(QStringLiteral("Borrador")) : nullptr;
    if (TPaginaInforme* pg = r ? r->Pagina(pagina) : nullptr)
      for (const TElementoInforme& x : pg->Elementos)
        if (x.Tipo == TTipoElemento::Texto && !x.Texto.isEmpty()) t.insert(x.Nombre, x.Texto);
    return t;
  }
  static QString Lista(const QMap<QString, QString>& t, const char* Prefijo, int Filas) {
    QStringList r;
    for (int n = 1; n <= Filas; ++n) r << t.value(QStringLiteral("%1%2").arg(QLatin1String(Prefijo)).arg(n));
    return r.join(QLatin1Char(','));
  }
};

// Administrators in office on 25 July of the next year; holdings and
// partners held on 31 December, a date of 0 or none alike.
TEST_P(ListasBorrador, Pagina2PorSusFechas) {
  const QVariant nulo;
  struct TAdministrador {
    const char* nif;
    QVariant pod, ces;
  };
  int num = 0;
  for (const TAdministrador& a : {TAdministrador{"A-CERO", 20120101, 0}, TAdministrador{"A-NULO", 20120101, nulo},
                                  TAdministrador{"A-TARDE", 20130726, 0},
                                  TAdministrador{"A-CESA-ANTES", 20120101, 20130724},
                                  TAdministrador{"A-CESA-EL-25", 20120101, 20130725}})
    m->Insertar(33, {{"COD", 1}, {"NUM", ++num}, {"NIF", a.nif}, {"ADM", "*"}, {"ADMPOD", a.pod}, {"ADMCES", a.ces}});
  m->Insertar(33, {{"COD", 1}, {"NUM", ++num}, {"NIF", "NO-ADMIN"}, {"ADMPOD", 20120101}, {"ADMCES", 0}});
  struct TSocio {
    const char* nif;
    QVariant adq, ven;
    double por;
  };
  for (const TSocio& s : {TSocio{"S-NULOS", nulo, nulo, 30}, TSocio{"S-CEROS", 0, 0, 20},
                          TSocio{"S-VENDE-31", 20100101, 20121231, 10}, TSocio{"S-VENDIO-30", 20100101, 20121230, 5},
                          TSocio{"S-COMPRA-13", 20130101, 0, 7}})
    m->Insertar(33, {{"COD", 1}, {"NUM", ++num}, {"NIF", s.nif}, {"SOCIO", "*"}, {"SOCADQ", s.adq}, {"SOCVEN", s.ven},
                     {"SOCPOR", s.por}});
  struct TParticipada {
    const char* nif;
    QVariant adq, ven;
  };
  int lin = 0;
  for (const TParticipada& p : {TParticipada{"P-NULA", 20100101, nulo}, TParticipada{"P-VENDIDA-30", 20100101, 20121230},
                                TParticipada{"P-VENDIDA-31", 20100101, 20121231},
                                TParticipada{"P-COMPRA-13", 20130101, 0}, TParticipada{"P-CERO", 20121231, 0}})
    m->Insertar(130, {{"LIN", ++lin}, {"NIF", p.nif}, {"FECADQ", p.adq}, {"FECVEN", p.ven}});
  const auto t = Rellenar(2);
  // A cessation left null is neither 0 nor a date: not in office.
  EXPECT_EQ(Lista(t, "NIF_A_", 4).toStdString(), "A-CERO,A-CESA-EL-25,,");
  EXPECT_EQ(Lista(t, "NIF_B2_", 4).toStdString(), "S-NULOS,S-CEROS,S-VENDE-31,");
  EXPECT_EQ(t.value(QStringLiteral("SumaParticipaciones")), QStringLiteral("40,00"));
  EXPECT_EQ(Lista(t, "NIF_B1_", 4).toStdString(), "P-NULA,P-VENDIDA-31,P-CERO,");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// Page 20 and 21 read the period's rows only; the totals count every row
// of the period, the listed and the others.
TEST_P(ListasBorrador, Paginas20Y21DelPeriodo) {
  for (int n = 1; n <= 11; ++n) m->Insertar(127, {{"EJE", "2012"}, {"COD", n}, {"NIF", QStringLiteral("G%1").arg(n)}, {"IMP", 500.0 - 10 * (n == 11)}});
  m->Insertar(127, {{"EJE", "2011"}, {"COD", 1}, {"NIF", "G-2011"}, {"IMP", 1000.0}});
  for (int n = 1; n <= 3; ++n) m->Insertar(128, {{"EJE", "2012"}, {"COD", n}, {"NIF", QStringLiteral("R%1").arg(n)}, {"IMP", n == 3 ? -200.0 : 100.0}});
  m->Insertar(138, {{"EJE", "2011"}, {"LIN", 1}, {"DES", "DE 2011"}, {"IMP", 1.0}});
  m->Insertar(138, {{"EJE", "2012"}, {"LIN", 2}, {"DES", "DE 2012"}, {"IMP", 2.0}});
  // The securities are not kept by period: all are listed.
  m->Insertar(136, {{"LIN", 1}, {"ENT", "FONDO"}, {"TIP", 2}, {"VALOR", 3.0}});
  m->Insertar(188, {{"EJE", "2012"}, {"LIN", 1}, {"NIF", "V1"}, {"TIPVIN", 1}, {"INGPAG", 1}, {"METVAL", 3}, {"IMP", 4.0}});
  m->Insertar(188, {{"EJE", "2013"}, {"LIN", 1}, {"NIF", "V-2013"}, {"IMP", 5.0}});
  const auto p20 = Rellenar(20);
  EXPECT_EQ(p20.value(QStringLiteral("C1384")) + p20.value(QStringLiteral("C1392")), QStringLiteral("G1G9"));
  EXPECT_EQ(p20.value(QStringLiteral("C0987")), QStringLiteral("5.490,00"));
  // Three non-residents whose amounts add to 0: their tax ids, no total.
  EXPECT_EQ(p20.value(QStringLiteral("C1394")) + p20.value(QStringLiteral("C1396")), QStringLiteral("R1R3"));
  EXPECT_FALSE(p20.contains(QStringLiteral("C0988")));
  EXPECT_FALSE(p20.contains(QStringLiteral("C1400")));
  EXPECT_EQ(Lista(p20, "Descripcion_C1_", 2).toStdString(), "DE 2012,");
  EXPECT_EQ(p20.value(QStringLiteral("Entidad_C2_1")) + p20.value(QStringLiteral("Tipo_C2_1")), QStringLiteral("FONDO2"));
  const auto p21 = Rellenar(21);
  EXPECT_EQ(Lista(p21, "NIF_19_", 2).toStdString(), "V1,");
  EXPECT_EQ(p21.value(QStringLiteral("Vinculacion_19_1")) + p21.value(QStringLiteral("IP_19_1")) +
                p21.value(QStringLiteral("Metodo_19_1")) + ' ' + p21.value(QStringLiteral("Importe_19_1")),
            QStringLiteral("aI1c 4,00"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// Each page of each year's draft, filled: its captions read as the
// screen's, no item prints a box's or a field's internal name, and every
// head box the catalogue places on the page carries the company's NIF or
// name (on pages 13 and 14 as well as on the pages with lists).
TEST_P(ListasBorrador, CadaPaginaConLosRotulosDeLaPantallaYSuCabecera) {
  TParametrosActual& empresa = ParametrosActual();
  empresa.CIF = QStringLiteral("B12345674");
  empresa.Nombre = QStringLiteral("SOCIEDAD DEL BORRADOR SL");
  static const QRegularExpression interno(
      QStringLiteral("^([BCPT]\\d{4}[A-Z]?|T\\d+_\\d+|(NIF|Nombre|Etiqueta|Label|Rotulo|AdmCod)\\w*)$"));
  static const QRegularExpression cabecera(QStringLiteral("^(NIF|Nombre)\\d+$"));
  struct TRotulo {
    int Pagina;
    const char* Casilla;
    const char* Texto;
  };
  struct TAno {
    int Ejercicio;
    QList<TRotulo> Rotulos;
  };
  const TAno anos[] = {
      {2009, {{1, "EtiEjercicio", "Ejercicio"}, {1, "AdmCod", "Código de administración"}, {1, "Label1", ""}}},
      {2010, {{1, "Telefono1", "Teléfono"}, {25, "AdmCod2", "Código de administración"}}},
      {2011, {{1, "NAE", "Código CNAE"}, {2, "NIF_A_1", "N.I.F."}}},
      {2012, {{13, "B0550", "Casilla 00550"}, {2, "NIF3", "N.I.F."}}},
      {2013,
       {{13, "B0552", "Casilla 00552"}, {13, "T0558", "Total 00558"}, {1, "C1010A", "Casilla 01010 A"},
        {13, "Nombre13", "Apellidos y nombre o razón social"}, {24, "Desde", "Periodo impositivo desde"}}}};
  for (const TAno& a : anos) {
    SCOPED_TRACE(a.Ejercicio);
    OlvidarDisenos200();
    e.Ejercicio = a.Ejercicio;
    e.Periodo = QString::number(a.Ejercicio);
    QString error;
    const TDiseno200* d = Diseno200(a.Ejercicio, error);
    ASSERT_NE(d, nullptr) << error.toStdString();
    QSet<QString> nombres;
    for (const TDefinicionCasilla200& c : d->Casillas) nombres << c.Nombre;
    QMap<QPair<int, QString>, QString> rotulos;
    int cabeceras = 0;
    for (int i = 1; i <= d->Paginas.size(); ++i) {
      const QString pagina = QStringLiteral("Pagina%1").arg(i);
      ProcesarInformeRave(0, QStringLiteral("SOCIEDADES%1,Borrador").arg(a.Ejercicio), pagina);
      RellenarPaginaBorrador200(e, i);
      TProyectoInforme* p = ProyectoRaveActual();
      TInformeDefinido* r = p ? p->Informe(QStringLiteral("Borrador")) : nullptr;
      TPaginaInforme* pg = r ? r->Pagina(pagina) : nullptr;
      ASSERT_NE(pg, nullptr) << i;
      QMap<QString, QString> textos;
      for (const TElementoInforme& x : pg->Elementos) {
        if (x.Tipo != TTipoElemento::Texto && x.Tipo != TTipoElemento::Memo) continue;
        EXPECT_FALSE(interno.match(x.Texto.trimmed()).hasMatch() || nombres.contains(x.Texto.trimmed()))
            << "page " << i << " " << x.Nombre.toStdString() << ": " << x.Texto.toStdString();
        if (x.Tipo == TTipoElemento::Texto) textos.insert(x.Nombre, x.Texto);
        if (x.Tipo != TTipoElemento::Memo || !x.Nombre.startsWith(QLatin1String("Rotulo"))) continue;
        const QString casilla = x.Nombre.mid(6);
        rotulos.insert({i, casilla}, x.Texto);
        // Only a label that shows its own text goes without a caption.
        if (!casilla.startsWith(QLatin1String("Label"))) {
          EXPECT_FALSE(x.Texto.isEmpty()) << "page " << i << " " << casilla.toStdString();
        }
      }
      for (const TDefinicionCasilla200& c : d->Casillas) {
        if (c.Pagina != i || !cabecera.match(c.Nombre).hasMatch()) continue;
        ++cabeceras;
        EXPECT_EQ(textos.value(c.Nombre), c.Nombre.startsWith(QLatin1String("NIF")) ? empresa.CIF : empresa.Nombre)
            << "page " << i << " " << c.Nombre.toStdString();
      }
      // One head per page: no second NIF box left empty beside the filled one.
      for (auto t = textos.cbegin(); t != textos.cend(); ++t) {
        if (cabecera.match(t.key()).hasMatch()) {
          EXPECT_FALSE(t.value().isEmpty()) << "page " << i << " " << t.key().toStdString();
        }
      }
    }
    // Pages 2 to the one before the payment document carry a head each.
    EXPECT_EQ(cabeceras, 2 * (d->Paginas.size() - 2));
    for (const TRotulo& t : a.Rotulos)
      EXPECT_EQ(rotulos.value({t.Pagina, QString::fromLatin1(t.Casilla)}).toStdString(), t.Texto)
          << t.Pagina << " " << t.Casilla;
  }
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Motores, ListasBorrador, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
