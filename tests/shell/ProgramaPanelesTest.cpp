// The whole program, offscreen, on the local engine, on one company with
// the returns' data of 2014 and 2015 (15 July 2015): the option panels of
// the returns act on what the screen shows. A period or a year typed and a
// panel clicked at once ("Listados" and each of its options,
// "Certificados", "Fichero") give the same outputs, records, files and
// questions as the value typed, Tab and the click; a value the field
// refuses runs nothing and its message is all that is shown. And every
// panel of the returns is reached and pressed by the keys alone: Alt and
// the letter its caption shows, the options of its pop-up by the arrows
// and Return, the agency file written.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "controls/CampoTitulado.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/ModificarRegistros.h"
#include "listings/BarraConfigurable.h"
#include "listings/PanelBarra.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// A parameter record written whether or not the company has it.
void Parametro(int Cod, const QStringList& Campos, const QVariantList& Valores) {
  QStringList v;
  for (const QVariant& x : Valores) v << x.toString();
  if (ModificarRegistro(12, QString::number(Cod), Campos.join(QLatin1Char(',')), v.join(QChar(0xFF)))) return;
  QVariantMap fila{{"COD", Cod}};
  for (int i = 0; i < Campos.size(); ++i) fila.insert(Campos[i], Valores.value(i));
  InsertarEnPrograma(12, fila);
}

// The company every test works on, the agency's files going to Carpeta:
// periods 2014 and 2015; received invoices of 2015 with withholdings of
// professionals (111) and of rents (115) in both first quarters; issued
// and received invoices of 2015 with VAT (303); suppliers of 2014 with
// withholdings (190); a customer of 2014 over the 347's threshold.
void EmpresaDeclaraciones(TF00& Principal, const QString& Carpeta) {
  Principal.Aplicacion1->VersionPrograma = 15300;
  for (const char* a : {"2014", "2015"})
    InsertarEnPrograma(20, {{"COD", a}, {"NOM", QStringLiteral("Año %1").arg(a)},
                            {"INI", QString::fromLatin1(a).toInt() * 10000 + 101},
                            {"FIN", QString::fromLatin1(a).toInt() * 10000 + 1231}, {"MON", 2}});
  Parametro(1, {"SERAUT", "RETREC", "RALREC", "RES115"}, {"AUT", "4730000", "4751000", "4751500"});
  Parametro(14, {"SOPIV2"}, {"4750000"});
  // Withholdings of 2015: professionals (kind 1) and rents (kind 6).
  const struct {
    int Cod, Fecha, Tipret;
    const char* Nif;
    double Base, Cuota;
  } retenciones[] = {{1, 20150210, 1, "A", 400, 60},  {2, 20150410, 1, "A", 1000, 150}, {3, 20150215, 6, "B", 800, 160},
                     {4, 20150415, 6, "B", 2000, 400}};
  for (const auto& k : retenciones)
    InsertarEnPrograma(6, {{"EJE", "2015"}, {"SER", "FR"}, {"COD", k.Cod}, {"ASI", k.Cod}, {"FEC", k.Fecha},
                           {"DES", "Factura"}, {"ASITIP", 2}, {"DOB", ""}, {"TIPRET", k.Tipret}, {"BASRET", k.Base},
                           {"CUORET", k.Cuota}, {"CIFCLI", k.Nif}});
  // VAT of 2015: one issued and one received invoice in each first quarter.
  const struct {
    const char* Ser;
    int Cod, Fecha, Asitip;
    double Base, Cuota;
  } iva[] = {{"FE", 1, 20150120, 1, 500, 105}, {"FE", 2, 20150410, 1, 1000, 210}, {"RI", 1, 20150125, 2, 200, 42},
             {"RI", 2, 20150415, 2, 400, 84}};
  for (const auto& k : iva)
    InsertarEnPrograma(6, {{"EJE", "2015"}, {"SER", k.Ser}, {"COD", k.Cod}, {"ASI", k.Cod + 10}, {"FEC", k.Fecha},
                           {"DES", "Factura"}, {"ASITIP", k.Asitip}, {"DOB", ""}, {"TIPFAC", 1}, {"IMP2", 0},
                           {"BIVA1", k.Base}, {"PIVA1", 21.0}, {"CIVA1", k.Cuota}, {"BREC1", 0}, {"PREC1", 0},
                           {"CREC1", 0}});
  InsertarEnPrograma(401, {{"COD", 1}, {"NUM", 1}, {"TIP", 3}, {"POR", 21.0}, {"IVASOP", "47200021"},
                           {"IVAREP", "47700021"}});
  // The 190 of 2014: two suppliers with withholdings.
  const struct {
    const char *Cuenta, *Nif, *Nombre;
    int Cod;
    double Base, Cuota;
  } perceptores[] = {{"40019001", "25296158E", "CLIENTE TRES", 1, 1500, 225},
                     {"40019002", "74003828V", "CLIENTE CUATRO", 2, 2000, 300}};
  for (const auto& p : perceptores) {
    InsertarEnPrograma(415, {{"COD", p.Cuenta}, {"NOM", p.Nombre}, {"NIF", p.Nif}, {"TIP", 2}, {"POS", 28001},
                             {"SUBCLA", 1}, {"PAI", "ES"}});
    InsertarEnPrograma(6, {{"EJE", "2014"}, {"SER", "R190"}, {"COD", p.Cod}, {"ASI", p.Cod},
                           {"FEC", 20140310 + p.Cod}, {"DES", "Factura"}, {"ASITIP", 2}, {"DOB", ""},
                           {"CLIPRO", p.Cuenta}, {"TIPRET", 1}, {"BASRET", p.Base}, {"CUORET", p.Cuota}});
  }
  // The 347 of 2014: a customer of 5.000,00.
  InsertarEnPrograma(415, {{"COD", "43099991"}, {"NOM", "CLIENTE DEL 347"}, {"NIF", "B26636894"}, {"TIP", 1},
                           {"POS", 28001}, {"PAI", "ES"}});
  InsertarEnPrograma(6, {{"EJE", "2014"}, {"SER", "M347"}, {"COD", 1}, {"ASI", 1}, {"FEC", 20140310},
                         {"DES", "Factura"}, {"ASITIP", 1}, {"DOB", " "}, {"CLIPRO", "43099991"},
                         {"TOTFAC", 5000.0}, {"NO347", ""}, {"TIPFAC", 1}, {"TIPRET", 0}});
  // The 390 of 2014: an issued invoice with VAT, the main activity.
  InsertarEnPrograma(6, {{"EJE", "2014"}, {"SER", "E390"}, {"COD", 1}, {"ASI", 1}, {"FEC", 20140310},
                         {"DES", "Factura"}, {"ASITIP", 1}, {"DOB", " "}, {"TIPFAC", 1}, {"BIVA1", 1000.0},
                         {"PIVA1", 21.0}, {"CIVA1", 210.0}});
  InsertarEnPrograma(49, {{"COD", 1}, {"NOM", "Comercio al por menor"}, {"TIP", 1}, {"EPI", "651.1"}});
  TParametrosActual& p = ParametrosActual();
  p.TipoEmpresa = 1;
  p.Telefono = QStringLiteral("915551234");
  p.PersonaContacto = QStringLiteral("ANA PEREZ");
  p.CIF = QStringLiteral("B12345674");
  p.EsSociedad = true;
  p.ModelosMensuales = p.DevolucionMensual = false;
  // Paid by direct debit from the company's account: bank 1.
  p.ModalidadPagoAEAT = 3;
  p.CCC = QStringLiteral("ES9121000418450200051332");
  p.SerieAutomatica = QStringLiteral("AUT");
  p.CuentaIVAAcreedor = QStringLiteral("47500000");
  p.CuentaIVADeudor = QStringLiteral("47000000");
  p.RutaFicherosAEAT = Carpeta + QLatin1Char('/');
  DatosEmpresaActual().ModalidadPagoAEAT = 3;
  DatosEmpresaActual().IBANHacienda = p.CCC;
  DatosPrincipal().AnoVersion1 = qMax(DatosPrincipal().AnoVersion1, 2015);
}

// What the panels made, forgotten once read: the listings' previews, the
// PDF files shown, the drafts' documents, the agency files written (the
// folder emptied), the rows of the return's file and the messages and
// questions, "#" before each.
struct TSalidas {
  QString carpeta;
  int fichero = 0;
  QString claves;
  QStringList previews, pdfs, borradores;
  // Filas: with the rows of the return's file.
  QString Tomar(bool Filas = true) {
    QStringList r;
    r << previews.join('|') << pdfs.join('|') << borradores.join('|');
    QDir d(carpeta);
    QStringList ficheros;
    for (const QFileInfo& f : d.entryInfoList(QDir::Files, QDir::Name)) {
      ficheros << QStringLiteral("%1(%2)").arg(f.fileName()).arg(f.size());
      d.remove(f.fileName());
    }
    r << ficheros.join('|');
    QStringList filas;
    if (Filas && fichero != 0) {
      const TConsultaAbierta c(AbrirConsulta(fichero, claves, claves, 0, TCadenaFiltro{}));
      if (c)
        for (c->First(); !c->Eof(); c->Next()) {
          QStringList k;
          for (const QString& n : claves.split(QLatin1Char(','))) k << c->FieldByName(n)->AsString().trimmed();
          filas << k.join('/');
        }
    }
    if (Filas) r << filas.join(' ');
    // The folder's name differs from one run to another.
    for (QString m : Mensajes().Textos()) r << QStringLiteral("#") + m.replace(carpeta, QStringLiteral("<carpeta>"));
    Mensajes().Limpiar();
    previews.clear();
    pdfs.clear();
    borradores.clear();
    return r.join(QStringLiteral(" ; "));
  }
};

// Runs the program on the company, and Trabajar in it.
void EnPrograma(TSalidas& Salidas, const std::function<void(TF00&)>& Trabajar) {
  for (int f : {6, 7, 12, 20, 33, 49, 76, 481, 482, 190, 191, 199, 401, 406, 409, 415, 425, 426, 427, 440, 441, 451, 162})
    tablas_catalogo::ColumnasInstaladas(f);
  FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  Salidas.carpeta = carpeta.path();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  // The agency's pages at an address of the tests; the developer's tax id
  // the VAT file carries.
  entorno.Raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEATSEDE=https://sede.ejemplo.test"),
                                                          QStringLiteral("NIFDESARROLLADOR=B87654321")});
  Escritorio().Limpiar();
  EstablecerPreviewListado([&](const TDatosReport& d) {
    QStringList t{d.Titulo};
    for (const TPaginaBandas& p : d.Paginas) t << p.Textos();
    Salidas.previews << t.join('/');
  });
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { Salidas.pdfs << QFileInfo(d.FicheroPDF).fileName(); });
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) {
    if (!o.Documento.isEmpty()) Salidas.borradores << QStringLiteral("%1:%2").arg(o.Operacion).arg(o.Documento);
  });
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EmpresaDeclaraciones(principal, carpeta.path());
    Trabajar(principal);
    ParametrosActual().SerieAutomatica.clear();
    Mensajes().Responder(true);  // closed unsaved
    principal.close();
    // A screen that keeps the program open ends the run, never hangs it.
    if (principal.isVisible()) {
      ADD_FAILURE() << "the program stayed open\n" << Mensajes().Textos().join('\n').toStdString();
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
    }
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EstablecerVisorPDF(nullptr);
  EstablecerObservadorBorradores({});
  FijarReloj(MomentoPrueba());
}

// Screen Pantalla opened from the ribbon; null (and the test failed) when
// it did not open.
TFormulario* Abrir(TF00& Principal, int Pantalla) {
  Principal.Cinta()->ClickenOpcion(Pantalla);
  TFormulario* f = Principal.Pantalla(Pantalla);
  if (!f) ADD_FAILURE() << "screen " << Pantalla << " did not open\n" << Mensajes().Textos().join('\n').toStdString();
  return f;
}

// Opens screen Pantalla from the ribbon and runs Trabajar on it.
void EnPantalla(int Pantalla, TSalidas& Salidas, const std::function<void(TF00&, TFormulario*)>& Trabajar) {
  EnPrograma(Salidas, [&](TF00& principal) {
    if (TFormulario* f = Abrir(principal, Pantalla)) {
      Salidas.Tomar();
      Trabajar(principal, f);
    }
  });
}

// A click on the panel, and on the row Opcion of the pop-up it opens.
void Clic(TPanelBarra* Panel, int Opcion) {
  QTest::mouseClick(Panel, Qt::LeftButton);
  if (Opcion == 0) return;
  TAplicacion* a = ObtenerAplicacion();
  QLabel* fila = a && a->BarraConfigurable ? a->BarraConfigurable->Etiqueta(Opcion) : nullptr;
  if (!fila) {
    ADD_FAILURE() << Panel->objectName().toStdString() << " opened no row " << Opcion;
    return;
  }
  QTest::mouseClick(fila, Qt::LeftButton);
}

// ---- A value typed and a panel clicked at once ----

// A value put into a field: typed, or an option chosen by the arrows.
struct TValor {
  const char* texto;
  int opcion = 0;
};

struct TPulsacion {
  const char* panel;
  int opcion;  // the pop-up's row; 0 for a plain panel
};

struct CasoPanel {
  const char* nombre;
  int pantalla;
  const char* campo;
  TValor tecleado;  // over the value the screen shows
  TValor anterior;  // what takes the screen back to it
  const char* clave;  // a key field the value held goes with (or none)
  TValor valorClave;
  QList<TPulsacion> paneles;
  const char* campoRehusado;  // a field, the value it refuses and its message
  const char* rehusado;
  const char* aviso;
  int fichero;  // the return's file and its key
  const char* claves;
  const char* marca;  // a text of what the value typed made
};

void PrintTo(const CasoPanel& c, std::ostream* os) { *os << c.nombre; }

void Poner(TCampoTitulado* Campo, const TValor& Valor) {
  Campo->Foco();
  if (Valor.texto) {
    Teclado::Teclear(QString::fromLatin1(Valor.texto));
    return;
  }
  for (int i = 0; i < 12 && Campo->Valor().toInt() != Valor.opcion; ++i)
    Teclado::Pulsar(Campo->Valor().toInt() > Valor.opcion ? Qt::Key_Up : Qt::Key_Down);
}

class ProgramaPanelTecleado : public ::testing::TestWithParam<CasoPanel> {
 protected:
  // For each panel of the case in turn: the value the screen showed put
  // back (with Tab), and what the value typed (with Tab first or not) and
  // the click made, "panel/row: " before it. Then each panel clicked with
  // the refused value typed.
  QStringList Recorrer(bool ConTab, QStringList* Rehusados = nullptr, QStringList* Fuera = nullptr) {
    const CasoPanel& c = GetParam();
    TSalidas s;
    s.fichero = c.fichero;
    s.claves = QString::fromLatin1(c.claves);
    QStringList r;
    EnPantalla(c.pantalla, s, [&](TF00&, TFormulario* f) {
      auto* campo = f->findChild<TCampoTitulado*>(QString::fromLatin1(c.campo));
      auto* rehusa = f->findChild<TCampoTitulado*>(QString::fromLatin1(c.campoRehusado));
      ASSERT_TRUE(campo && rehusa);
      for (const TPulsacion& p : c.paneles) {
        auto* panel = f->findChild<TPanelBarra*>(QString::fromLatin1(p.panel));
        ASSERT_NE(panel, nullptr) << p.panel;
        Poner(campo, c.anterior);
        Teclado::Salir();
        if (c.clave) {
          Poner(f->findChild<TCampoTitulado*>(QString::fromLatin1(c.clave)), c.valorClave);
          Teclado::Salir();
        }
        s.Tomar();
        Poner(campo, c.tecleado);
        if (ConTab) Teclado::Salir();
        Clic(panel, p.opcion);
        QCoreApplication::processEvents();
        r << QStringLiteral("%1/%2: ").arg(QString::fromLatin1(p.panel)).arg(p.opcion) + s.Tomar();
      }
      if (!Rehusados) return;
      const QVariant bueno = rehusa->Valor();
      const QString filas = s.Tomar();
      for (const TPulsacion& p : c.paneles) {
        rehusa->Foco();
        Teclado::Teclear(QString::fromLatin1(c.rehusado));
        Clic(f->findChild<TPanelBarra*>(QString::fromLatin1(p.panel)), p.opcion);
        QCoreApplication::processEvents();
        *Rehusados << QStringLiteral("%1/%2: ").arg(QString::fromLatin1(p.panel)).arg(p.opcion) + s.Tomar(false);
        if (!rehusa->isAncestorOf(QApplication::focusWidget())) *Fuera << QString::fromLatin1(p.panel);
        if (TAplicacion* a = ObtenerAplicacion(); a && a->BarraConfigurable) TBarraConfigurable::Liberar();
      }
      // The field given back its value, so that the screen closes.
      rehusa->setValor(bueno);
      campo->Foco();
      // Nothing saved meanwhile.
      *Rehusados << s.Tomar().section(QStringLiteral(" ; "), 4, 4) + QStringLiteral(" = ") +
                        filas.section(QStringLiteral(" ; "), 4, 4);
    });
    return r;
  }
};

TEST_P(ProgramaPanelTecleado, ElValorTecleadoYElClicDanLoMismoQueConTabulador) {
  const CasoPanel& c = GetParam();
  QStringList rehusados, fuera;
  const QStringList conTab = Recorrer(true);
  const QStringList deGolpe = Recorrer(false, &rehusados, &fuera);
  ASSERT_EQ(conTab.size(), c.paneles.size());
  ASSERT_EQ(deGolpe.size(), c.paneles.size());
  for (int i = 0; i < conTab.size(); ++i) EXPECT_EQ(deGolpe[i].toStdString(), conTab[i].toStdString());
  EXPECT_TRUE(conTab.join('\n').contains(QString::fromUtf8(c.marca))) << conTab.join('\n').toStdString();
  // A value the field refuses: its message alone, the focus kept in it.
  ASSERT_EQ(rehusados.size(), c.paneles.size() + 1);
  for (int i = 0; i < c.paneles.size(); ++i) {
    const TPulsacion& p = c.paneles[i];
    EXPECT_EQ(rehusados[i].toStdString(),
              QStringLiteral("%1/%2:  ;  ;  ;  ; #").arg(QString::fromLatin1(p.panel)).arg(p.opcion).toStdString() +
                  c.aviso);
  }
  const QStringList filas = rehusados.last().split(QStringLiteral(" = "));
  EXPECT_EQ(filas.value(0), filas.value(1));
  EXPECT_EQ(fuera, QStringList());
}

constexpr const char* kFebrero = "El mes de Febrero tiene 28 días |";
constexpr const char* kSinBanco = "Cuenta de cargo inexistente|";

const TValor kPrimerTrimestre{nullptr, 1};
const TValor kSegundoTrimestre{nullptr, 2};

INSTANTIATE_TEST_SUITE_P(
    Declaraciones, ProgramaPanelTecleado,
    ::testing::Values(
        CasoPanel{"Modelo111", 148, "Periodo", kPrimerTrimestre, kSegundoTrimestre, nullptr, {},
                  {{"PanelBarra1", 2}, {"PanelBarra1", 3}, {"PanelBarra1", 1}, {"PanelFichero", 0}}, "Banco", "9",
                  kSinBanco, 199, "ANO,PER,TIPDEC", "DEMO_111_2015_1T.111"},
        CasoPanel{"Modelo115", 116, "Periodo", kPrimerTrimestre, kSegundoTrimestre, nullptr, {},
                  {{"PanelBarra1", 2}, {"PanelBarra1", 3}, {"PanelBarra1", 1}, {"PanelFichero", 0}}, "Banco", "9",
                  kSinBanco, 162, "ANO,PER,TIPDEC", "DEMO_115_2015_1T.115"},
        CasoPanel{"Modelo303", 270, "Periodo", kPrimerTrimestre, kSegundoTrimestre, nullptr, {},
                  {{"PanelBarra1", 3}, {"PanelBarra1", 1}, {"PanelFichero", 0}}, "Banco", "9", kSinBanco,
                  440, "ANO,PER,TIPDEC", "DEMO_303_2015_1T.303"},
        CasoPanel{"Modelo190", 263, "Ejercicio", {"2013"}, {"2014"}, "TipoDeclaracion", {nullptr, 1},
                  {{"PanelBarra1", 0}, {"PanelBarra2", 1}, {"PanelBarra3", 0}}, "Fecha", "30022015", kFebrero, 190,
                  "ANO,TIP", "Debe indicar el ejercicio y la empresa para generar certificados"}),
    [](const ::testing::TestParamInfo<CasoPanel>& i) { return std::string(i.param.nombre); });

// ---- Every panel by keys ----

// A screen, and the end of the name of the file its "Fichero" panel
// writes.
struct TPantallaTeclado {
  const char* nombre;
  int pantalla;
  const char* fichero;
  // What the presses reached, in order: "caption:function" for an action,
  // "caption?" for a check that stopped it (and said why).
  std::string alcanzados;
  // The key typed before each press (a save may leave the screen on a new
  // record): the year and the kind of return, or none.
  const char* ejercicio = nullptr;
  // The file's errors not listed, and the file written all the same.
  bool aPesarDeErrores = false;
};

// What Alt and each panel's letter do, the panels taken left to right and
// "Fichero" last; each option of a pop-up chosen by Down and Return. The
// function each press reached ("caption:function"), or its messages when
// the panel's check stopped it.
QStringList PulsarPanelesConTeclas(TFormulario* Pantalla, TSalidas& Salidas, const TPantallaTeclado& Caso) {
  const char* Ejercicio = Caso.ejercicio;
  auto* ejercicio = Pantalla->findChild<TCampoTitulado*>(QStringLiteral("Ejercicio"));
  auto* tipo = Pantalla->findChild<TCampoTitulado*>(QStringLiteral("TipoDeclaracion"));
  const auto clave = [&] {
    if (Ejercicio && ejercicio && tipo) {
      Poner(ejercicio, {Ejercicio});
      Teclado::Salir();
      Poner(tipo, {nullptr, 1});
      Teclado::Salir();
      QCoreApplication::processEvents();
      Salidas.Tomar();
    }
    if (ejercicio) ejercicio->Foco();
  };
  QList<TPanelBarra*> paneles;
  for (TPanelBarra* p : Pantalla->findChildren<TPanelBarra*>())
    if (p->isVisible() && p->isEnabled()) paneles << p;
  std::sort(paneles.begin(), paneles.end(), [](const TPanelBarra* a, const TPanelBarra* b) {
    const bool fa = a->Titulo() == QLatin1String("Fichero"), fb = b->Titulo() == QLatin1String("Fichero");
    return fa != fb ? fb : a->x() < b->x();
  });
  QStringList r, letras;
  for (TPanelBarra* p : paneles) {
    // The letter the caption shows, one of its own on the screen.
    const QChar letra = p->LetraAcceso();
    EXPECT_FALSE(letra.isNull()) << p->Titulo().toStdString();
    EXPECT_TRUE(p->Etiqueta()->text().contains(QLatin1Char('&') + letra, Qt::CaseInsensitive))
        << p->Etiqueta()->text().toStdString();
    EXPECT_FALSE(letras.contains(letra)) << p->Titulo().toStdString();
    letras << letra;
    if (const auto chequear = p->OnChequear)
      p->OnChequear = [&r, p, chequear](QObject* Sender, bool& NoSeguir) {
        r << p->Titulo() + QStringLiteral("?");
        chequear(Sender, NoSeguir);
      };
    const auto pulsado = p->OnBotonPulsado;
    p->OnBotonPulsado = [&r, p, pulsado](QObject* Sender, int Funcion) {
      r << QStringLiteral("%1:%2").arg(p->Titulo()).arg(Funcion);
      if (pulsado) pulsado(Sender, Funcion);
    };
  }
  const auto pulsar = [&](TPanelBarra* p, int Bajadas) {
    clave();
    const int antes = static_cast<int>(r.size());
    if (!p->LetraAcceso().isNull())
      Teclado::Pulsar(static_cast<Qt::Key>(p->LetraAcceso().unicode()), Qt::AltModifier);
    for (int i = 0; i < Bajadas; ++i) Teclado::Pulsar(Qt::Key_Down);
    if (Bajadas >= 0) Teclado::Pulsar(Qt::Key_Return);
    QCoreApplication::processEvents();
    const QString hecho = Salidas.Tomar(false);
    // What the press reached: the check, the action with its function.
    QString alcanzado = r.mid(antes).join(QLatin1Char(' '));
    r.erase(r.begin() + antes, r.end());
    r << (alcanzado.isEmpty() ? p->Titulo() + QStringLiteral(" nada") : alcanzado) + QStringLiteral(" => ") + hecho;
  };
  for (TPanelBarra* p : paneles) {
    if (p->TipoBarra() == tbSinBarra) {
      if (Caso.aPesarDeErrores && p->Titulo() == QLatin1String("Fichero")) {
        Mensajes().Responder(false);
        Mensajes().Responder(true);
      }
      pulsar(p, -1);
      continue;
    }
    // The rows its pop-up shows.
    int filas = 0;
    for (int n = 1; n <= 5; ++n)
      filas += p->TipoBarra() == tbListados
                   ? !(n == 1 ? p->NoPantalla : n == 2 ? p->NoImpresora : n == 3 ? p->NoPDF : n == 4 ? p->NoExcel : p->NoMail)
                   : p->OpcionesConfigurables[static_cast<std::size_t>(n)].Visible &&
                         (!p->TextoOpcion(n).isEmpty() || p->IconoOpcion(n) != 0);
    for (int k = 0; k < filas; ++k) pulsar(p, k);
  }
  return r;
}

TEST(ProgramaPanelesTeclado, CadaPanelSeAlcanzaYPulsaConTeclasYEscribeSuFichero) {
  constexpr const char* kListados = "Listados:21 Listados:22 Listados:23 Fichero:0";
  const std::string kSalidas = "Listado:21 Listado:22 Listado:23 Listado:25 Listado:24 Fichero:0";
  const TPantallaTeclado pantallas[] = {
      {"Modelo111", 148, "_111_2015_2T.111", kListados},
      {"Modelo115", 116, "_115_2015_2T.115", kListados},
      {"Modelo303", 270, "_303_2015_2T.303", "Listados:21 Listados:23 Fichero:0"},
      {"Modelo347", 52, "347_2014_DEMO.347", "Cartas? " + kSalidas, "2014"},
      {"Modelo390", 140, "390_2014_DEMO.XML", "Borrador:21 Borrador:22 Borrador:23 Borrador:24 Fichero:0", nullptr,
       true},
      {"Modelo190", 263, "190_2014_DEMO.190", "Certificados? " + kSalidas, "2014"}};
  TSalidas s;
  QMap<QString, QStringList> pulsados;
  EnPrograma(s, [&](TF00& principal) {
    for (const TPantallaTeclado& c : pantallas) {
      TFormulario* f = Abrir(principal, c.pantalla);
      if (!f) continue;
      // The 190 opens with its kind to be given: the ordinary one, by keys.
      if (auto* tipo = c.pantalla == 263 ? f->findChild<TCampoTitulado*>(QStringLiteral("TipoDeclaracion")) : nullptr) {
        Poner(tipo, {nullptr, 1});
        Teclado::Salir();
      }
      s.Tomar();
      if (auto* ejercicio = f->findChild<TCampoTitulado*>(QStringLiteral("Ejercicio"))) ejercicio->Foco();
      pulsados[QString::fromLatin1(c.nombre)] = PulsarPanelesConTeclas(f, s, c);
      Mensajes().Responder(true);  // closed unsaved
      f->close();
      QCoreApplication::processEvents();
      s.Tomar();
    }
  });
  for (const TPantallaTeclado& c : pantallas) {
    const QStringList& r = pulsados[QString::fromLatin1(c.nombre)];
    QStringList alcanzados;
    for (const QString& x : r) alcanzados << x.section(QStringLiteral(" => "), 0, 0).section(QLatin1Char(' '), -1);
    EXPECT_EQ(alcanzados.join(QLatin1Char(' ')).toStdString(), c.alcanzados) << c.nombre << "\n"
                                                                            << r.join('\n').toStdString();
    EXPECT_TRUE(!r.isEmpty() && r.last().contains(QString::fromLatin1(c.fichero) + QLatin1Char('(')))
        << c.nombre << "\n" << r.join('\n').toStdString();
  }
}

}  // namespace
