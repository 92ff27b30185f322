// The copy of a stored document into a new invoice on both invoice
// registers: the dialog lists the documents of the period and series (of
// any kind) and hands back the one chosen; the copy takes every header
// column as stored, empties the invoice number and the amount collected,
// brings the counterpart lines without the collection lines and the
// analytic and justification lines under the new key with their source
// line numbers, leaves the due dates and works lines empty and puts the
// focus on the operation date; two copies leave only the second's lines;
// a document deleted after it was chosen leaves the screen as it was; and
// nothing is written until the invoice is saved.

#include <QToolButton>
#include <cmath>
#include <memory>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/ControlDatos.h"
#include "controls/Tabla.h"
#include "data/Tablas.h"
#include "ledger/invoices/DocumentoFactura.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/P08H.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

const QList<int> kFicheros = {4, 5, 6, 7, 19, 20, 25, 26, 27, 28, 59, 67, 71, 76, 78, 80, 401, 415, 428, 443, 447};

qint64 C(double v) { return std::llround(v * 100.0); }

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

struct CasoCopia {
  const char* nombre;
  TMotorBD motor;
  bool recibida;
};
void PrintTo(const CasoCopia& c, std::ostream* os) { *os << c.nombre; }

// The header of the source documents, by column: four VAT slots,
// surcharges, a withholding and the other data.
QVariantMap CabeceraOrigen(bool Recibida, int Codigo, const char* Concepto) {
  QVariantMap h{{"EJE", "2024"},
                {"SER", Recibida ? "TR" : "A"},
                {"COD", Codigo},
                {"FEC", 20240310},
                {"ASITIP", Recibida ? 2 : 1},
                {"TIPINT", 0},
                {"FECFAC", 20240309},
                {"DOB", ""},
                {"CLIPRO", Recibida ? "400000001" : "430000001"},
                {"CIFCLI", "B12345678"},
                {"NOMCLI", "NOMBRE COPIADO"},
                {"TER", ""},
                {"FAC", "F-33"},
                {"DES", Concepto},
                {"JUS", "J-33"},
                {"TIPFAC", 1},
                {"TIPRET", 1},
                {"BASRET", 1000.0},
                {"PORRET", 15.0},
                {"CUORET", 150.0},
                {"CTARET", "475100001"},
                {"IMP", 5.5},
                {"TOTFAC", 1076.3},
                {"IMPCOB", 300.0},
                {"TOTBAS", 1000.0},
                {"TOTBRE", 1000.0},
                {"TOTCUO", 168.0},
                {"GASING", 990.0},
                {"SUB2", "*"},
                {"IMP2", 12.5},
                {"NO347", "*"},
                {"CTACLI", ""},
                {"CLAVE", 2},
                {"FAC340", 3},
                {"PRI340", "A1"},
                {"ULT340", "A3"},
                {"INT340", "*"},
                {"OTR340", "OTRAS"},
                {"PLA340", 30},
                {"DES340", "BIENES"},
                {"TOTEXP", 77.0}};
  const double bases[4] = {100.0, 200.0, 300.0, 400.0};
  const double tipos[4] = {21.0, 10.0, 4.0, 0.0};
  const double recargos[4] = {5.2, 1.4, 0.5, 0.0};
  for (int i = 0; i < 4; ++i) {
    const QString n = QString::number(i + 1);
    h.insert("BIVA" + n, bases[i]);
    h.insert("PIVA" + n, tipos[i]);
    h.insert("CIVA" + n, std::round(bases[i] * tipos[i]) / 100.0);
    h.insert("BREC" + n, bases[i]);
    h.insert("PREC" + n, recargos[i]);
    h.insert("CREC" + n, std::round(bases[i] * recargos[i]) / 100.0);
  }
  if (Recibida) {
    h.insert("PROIVA", "*");
    h.insert("INV340", "*");
    h.insert("PRO340", 80.0);
    h.insert("FEC340", 20240301);
    h.insert("IDE340", "IDENT");
    h.insert("BIE340", "MAQUINA");
  } else {
    h.insert("TRAINM", "*");
  }
  return h;
}

class CopiaFacturas : public ::testing::TestWithParam<CasoCopia> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    ParametrosActual().Analitica = true;
    ParametrosActual().AnaliticaFactura = true;
    const TMotorBD motor = GetParam().motor;
    e = std::make_unique<TEmpresaPantalla>(motor);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      for (QString s : SentenciasCrearTablaFichero(motor, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(4, {{"COD", "TR"}, {"NOM", "Recibidas"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "A"}, {"TIP", 1}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "TR"}, {"TIP", 2}, {"DEF", "*"}});
    for (const auto& [cod, nom, gru, tip] : std::initializer_list<std::tuple<const char*, const char*, int, int>>{
             {"430000001", "CLIENTE UNO", 4, 1},
             {"400000001", "PROVEEDOR UNO", 4, 2},
             {"700000001", "VENTAS", 7, 0},
             {"705000001", "SERVICIOS PRESTADOS", 7, 0},
             {"623000001", "SERVICIOS", 6, 0},
             {"629000001", "OTROS SERVICIOS", 6, 0},
             {"475100001", "RETENCIONES", 4, 0}})
      for (int f : {5, 415}) e->Insertar(f, {{"COD", cod}, {"NOM", nom}, {"GRU", gru}, {"TIP", tip}});
    e->Insertar(443, {{"COD", "A01"}, {"NOM", "Taller"}});
    e->Insertar(443, {{"COD", "A02"}, {"NOM", "Oficina"}});
    CargarCuentasIVA(true);
    const bool r = GetParam().recibida;
    serie = r ? QStringLiteral("TR") : QStringLiteral("A");
    // Two stored invoices (3 and 4) and an ordinary entry (5) of the
    // period and series, and one of another series.
    Origen(3, "PRIMERA", {{"700000001", 600.0}, {"705000001", 390.0}}, {{1, "A01", 600.0}, {2, "A02", 390.0}},
           {{1, 3, 990.0}});
    Origen(4, "SEGUNDA", {{"705000001", 1000.0}}, {{7, "A02", 1000.0}}, {{4, 8, 1000.0}, {5, 9, 10.0}});
    e->Insertar(6, {{"EJE", "2024"}, {"SER", serie}, {"COD", 5}, {"FEC", 20240320}, {"ASITIP", 0}, {"TIPINT", 0},
                    {"DES", "ASIENTO"}});
    e->Insertar(6, {{"EJE", "2024"}, {"SER", r ? "A" : "TR"}, {"COD", 9}, {"FEC", 20240320}, {"ASITIP", 0},
                    {"TIPINT", 0}, {"DES", "OTRA SERIE"}});
  }
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }

  // Stored document Codigo: its header, counterpart lines (file 59), a
  // collection line (76), a due date (27), analytic lines (LIN, group,
  // amount) and justification lines (LIN, organism, amount); the received
  // side also a works line.
  void Origen(int Codigo, const char* Concepto, const QList<std::pair<const char*, double>>& Lineas,
              const QList<std::tuple<int, const char*, double>>& Analiticas,
              const QList<std::tuple<int, int, double>>& Justificaciones) {
    const bool r = GetParam().recibida;
    e->Insertar(6, CabeceraOrigen(r, Codigo, Concepto));
    int lin = 0;
    for (const auto& [cta, imp] : Lineas)
      e->Insertar(59, {{"EJE", "2024"}, {"SER", serie}, {"DOC", Codigo}, {"LIN", ++lin}, {"CTA", cta},
                       {"CON", Concepto}, {"IMP", imp}, {"FEC", 20240310}});
    e->Insertar(76, {{"EJE", "2024"}, {"SER", serie}, {"DOC", Codigo}, {"LIN", 1}, {"EJEPAG", "2024"},
                     {"SERPAG", serie}, {"DOCPAG", 90 + Codigo}, {"CTAPAG", "570000001"}, {"FECPAG", 20240310},
                     {"IMPPAG", 300.0}});
    e->Insertar(27, {{"EJE", "2024"}, {"SER", serie}, {"DOC", Codigo}, {"NUM", 1}, {"VEN", 20240410},
                     {"IMP", 1076.3}});
    const QString cuenta = r ? QStringLiteral("623000001") : QStringLiteral("700000001");
    for (const auto& [l, gru, imp] : Analiticas)
      e->Insertar(25, {{"EJE", "2024"}, {"SER", serie}, {"COD", Codigo}, {"LIN", l}, {"CTA", cuenta}, {"GRU", gru},
                       {"SUB", 0}, {"IMPDEB", r ? imp : 0.0}, {"IMPHAB", r ? 0.0 : imp}, {"DES", Concepto},
                       {"FEC", 20240310}});
    for (const auto& [l, org, imp] : Justificaciones)
      e->Insertar(80, {{"EJE", "2024"}, {"SER", serie}, {"COD", Codigo}, {"LIN", l}, {"CTA", cuenta}, {"ORG", org},
                       {"PRO", 2}, {"SUB", 1}, {"IMP", imp}, {"DEBHAB", r ? "1" : "2"}, {"EST", 1},
                       {"DES", Concepto}, {"FEC", 20240310}});
    if (r)
      e->Insertar(78, {{"EJE", "2024"}, {"SER", serie}, {"COD", Codigo}, {"LIN", 1}, {"CTA", cuenta},
                       {"SOC", "01"}, {"OBR", 1}, {"IMP", 100.0}});
  }

  static void Enfocar(QWidget* Campo) {
    auto* c = dynamic_cast<TControlDatos*>(Campo);
    for (int i = 0; c && i < 2 && !(Teclado::Foco() && Campo->isAncestorOf(Teclado::Foco())); ++i) c->Foco();
  }
  void Teclear(QWidget* Campo, const QString& Texto) {
    Enfocar(Campo);
    if (auto* c = dynamic_cast<TEntradaConsulta*>(Campo)) c->Edicion->selectAll();
    if (auto* c = dynamic_cast<TEntrada*>(Campo)) c->Edicion->selectAll();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // The screen of the case's side on new invoice 2024/serie/20 dated
  // 25/03/2024, with an analytic line of its own.
  void Abrir() {
    if (GetParam().recibida)
      p = std::make_unique<TF08H>();
    else
      p = std::make_unique<TF07H>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Teclear(p->Ejercicio, QStringLiteral("2024"));
    Teclear(p->Serie, serie);
    Teclear(p->Documento, QStringLiteral("20"));
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->Fecha, QStringLiteral("25/03/2024"));
    const QString clave = QStringLiteral("2024ÿ%1ÿ20ÿ9").arg(serie);
    p->Barra1->InsertarRegistroDetalle(1, clave);
    p->Barra1->AsignarCamposDetalle(1, clave, QStringLiteral("GRU,CTA"), QStringLiteral("A01ÿ629000001"));
    Mensajes().Limpiar();
  }
  // The lines of buffer Numero: "EJE SER COD LIN" and then the columns
  // named.
  QStringList Lineas(int Numero, const QStringList& Columnas) const {
    QStringList r;
    TClientDataSet* b = p->Barra1->FicheroDetalle(Numero);
    if (!b) return r;
    for (b->First(); !b->Eof(); b->Next()) {
      QStringList l{b->FieldByName("EJE")->AsString().trimmed(), b->FieldByName("SER")->AsString().trimmed(),
                    QString::number(b->FieldByName("COD")->AsInteger()),
                    QString::number(b->FieldByName("LIN")->AsInteger())};
      for (const QString& c : Columnas) {
        TField* f = b->FieldByName(c);
        l << (f->DataType() == ftFloat ? QString::number(C(f->AsFloat())) : f->AsString().trimmed());
      }
      r << l.join(' ');
    }
    return r;
  }
  int Justificacion() const { return GetParam().recibida ? 4 : 3; }
  // The screen's field bound to column Columna of the header bar.
  TControlDatos* Campo(const QString& Columna) const {
    for (TControlDatos* c : ControlesDeDatos(*p, 1))
      if (c->Field().compare(Columna, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }
  int Cabeceras() { return e->Filas(6, QStringLiteral("EJE,SER,COD")).size(); }

  QString serie;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaFacturas> p;
};

// The copy on every engine; the other cases of the copy read the same
// files and run on the local engine.
class CopiaFacturasMotores : public CopiaFacturas {};

const CasoCopia kCasos[] = {
    {"EmitidaLocal", mbLocal, false},
    {"RecibidaLocal", mbLocal, true},
    {"EmitidaFirebird", mbFirebird, false},
    {"RecibidaFirebird", mbFirebird, true},
};

TEST_P(CopiaFacturasMotores, CadaColumnaLlegaComoEstabaYLasLineasBajoLaClaveNueva) {
  Abrir();
  const bool r = GetParam().recibida;
  const int filas = Cabeceras();
  p->BuscarEjercicio = QStringLiteral("2024");
  p->BuscarSerie = serie;
  p->BuscarDocumento = 3;
  ASSERT_TRUE(p->CopiarDocumentoContable());
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();

  // Every header column the copy takes, as stored.
  const QVariantMap h = CabeceraOrigen(r, 3, "PRIMERA");
  QStringList columnas = {"FECFAC", "DOB",    "CLIPRO", "CIFCLI", "NOMCLI", "DES",   "JUS",    "TIPFAC",
                          "TIPRET", "BASRET", "PORRET", "CUORET", "CTARET", "IMP",   "TOTFAC", "TOTBAS",
                          "TOTBRE", "TOTCUO", "GASING", "SUB2",   "IMP2",   "NO347", "CTACLI", "CLAVE",
                          "FAC340", "PRI340", "ULT340", "INT340", "OTR340", "PLA340", "DES340"};
  for (const char* b : {"BIVA", "PIVA", "CIVA", "BREC", "PREC", "CREC"})
    for (int i = 1; i <= 4; ++i) columnas << QString::fromLatin1(b) + QString::number(i);
  columnas << (r ? QStringList{"PROIVA", "INV340", "PRO340", "FEC340", "IDE340", "BIE340"} : QStringList{"TRAINM"});
  for (const QString& c : columnas) {
    TControlDatos* f = Campo(c);
    ASSERT_NE(f, nullptr) << c.toStdString();
    const QVariant esperado = h.value(c);
    if (esperado.typeId() == QMetaType::Double)
      EXPECT_EQ(C(f->Valor().toDouble()), C(esperado.toDouble())) << c.toStdString();
    else
      EXPECT_EQ(f->Valor().toString().trimmed(), esperado.toString()) << c.toStdString();
  }
  EXPECT_EQ(p->NumeroFactura->Text(), QString());
  EXPECT_EQ(C(p->TotalCobrado->V()), 0);
  // The new invoice keeps its own key and operation date.
  EXPECT_EQ(p->Documento->Ve(), 20);
  EXPECT_EQ(p->Fecha->Vf(), 20240325);
  EXPECT_TRUE(p->Barra1->Insertar);
  // The reference amounts of the pages.
  EXPECT_EQ(C(p->TotalFacturaAnalitica->V()), r ? 100000 : 99000);
  EXPECT_EQ(C(p->TotalFacturaJustificacion->V()), 100000);
  if (r) {
    EXPECT_EQ(C(p->TotalFacturaObras->V()), 100000);
  }

  // The counterpart lines, without the collection line.
  EXPECT_EQ(p->SubcuentaDetalle->Text().trimmed(), QStringLiteral("700000001"));
  EXPECT_EQ(C(p->ImporteDetalle->V()), 60000);
  ASSERT_EQ(p->RelacionSubcuentas.size(), 1);
  EXPECT_TRUE(p->SubcuentaPago->Text().trimmed().isEmpty());
  EXPECT_EQ(C(p->ImportePago->V()), 0);

  // The analytic and justification lines under the new key, with their
  // source line numbers; the screen's own line is gone.
  const QString k = QStringLiteral("2024 %1 20 ").arg(serie);
  const QString cuenta = r ? QStringLiteral("623000001") : QStringLiteral("700000001");
  EXPECT_EQ(Lineas(1, {"CTA", "GRU", "IMPDEB", "IMPHAB"}),
            (QStringList{k + "1 " + cuenta + (r ? " A01 60000 0" : " A01 0 60000"),
                         k + "2 " + cuenta + (r ? " A02 39000 0" : " A02 0 39000")}));
  EXPECT_EQ(Lineas(Justificacion(), {"CTA", "ORG", "PRO", "SUB", "IMP", "DEBHAB", "EST"}),
            QStringList{k + "1 " + cuenta + " 3 2 1 99000 " + (r ? "1" : "2") + " 1"});
  // No due dates and no works lines.
  EXPECT_EQ(p->Barra1->FicheroDetalle(2)->RecordCount(), 0);
  if (r) {
    EXPECT_EQ(p->Barra1->FicheroDetalle(3)->RecordCount(), 0);
  }
  EXPECT_TRUE(p->Fecha->isAncestorOf(Teclado::Foco()));
  // Nothing written.
  EXPECT_EQ(Cabeceras(), filas);
}

TEST_P(CopiaFacturas, DosCopiasSeguidasDejanSoloLasLineasDeLaSegunda) {
  Abrir();
  p->BuscarEjercicio = QStringLiteral("2024");
  p->BuscarSerie = serie;
  p->BuscarDocumento = 3;
  ASSERT_TRUE(p->CopiarDocumentoContable());
  p->BuscarDocumento = 4;
  ASSERT_TRUE(p->CopiarDocumentoContable());
  const QString k = QStringLiteral("2024 %1 20 ").arg(serie);
  EXPECT_EQ(Lineas(1, {"GRU"}), QStringList{k + "7 A02"});
  EXPECT_EQ(Lineas(Justificacion(), {"ORG"}), (QStringList{k + "4 8", k + "5 9"}));
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("SEGUNDA"));
  EXPECT_EQ(p->SubcuentaDetalle->Text().trimmed(), QStringLiteral("705000001"));
  EXPECT_EQ(C(p->ImporteDetalle->V()), 100000);
}

// A document deleted from another workstation between the choice and the
// copy: the screen stays exactly as it was.
TEST_P(CopiaFacturas, UnDocumentoQueYaNoEstaDejaLaPantallaComoEstaba) {
  Abrir();
  Teclear(p->Concepto, QStringLiteral("TECLEADO"));
  p->BuscarEjercicio = QStringLiteral("2024");
  p->BuscarSerie = serie;
  p->BuscarDocumento = 3;
  e->OtroPuesto(6, QStringLiteral("DELETE FROM %1 WHERE COD=3"));
  const QStringList antes = Lineas(1, {"GRU", "CTA"});
  ASSERT_EQ(antes.size(), 1);
  EXPECT_FALSE(p->CopiarDocumentoContable());
  EXPECT_EQ(Lineas(1, {"GRU", "CTA"}), antes);
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("TECLEADO"));
  EXPECT_TRUE(p->Subcuenta->Text().trimmed().isEmpty());
  EXPECT_EQ(C(p->BaseIVA[0]->V()), 0);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

const CasoCopia kLados[] = {{"Emitida", mbLocal, false}, {"Recibida", mbLocal, true}};

INSTANTIATE_TEST_SUITE_P(Motores, CopiaFacturasMotores, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });
INSTANTIATE_TEST_SUITE_P(Lados, CopiaFacturas, ::testing::ValuesIn(kLados),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- The dialog ----

class DialogoCopiaFacturas : public CopiaFacturas {
 protected:
  // The dialog, when it shows, picks grid row Fila (or closes for -1);
  // what it showed is kept.
  void AlElegir(int Fila, const QString& OtroEjercicio = QString()) {
    AlMostrarseModal([this, Fila, OtroEjercicio](QWidget* w) {
      auto* d = dynamic_cast<TDialogoDocumentoFactura*>(w);
      if (!d) return;
      titulo = d->windowTitle();
      clase = d->metaObject()->className();
      claves = d->Ejercicio->Text().trimmed() + QLatin1Char('/') + d->Serie->Text().trimmed();
      filas.clear();
      for (int i = 0; d->Tabla1->model() && i < d->Tabla1->model()->rowCount(); ++i)
        filas << d->Tabla1->model()->index(i, 2).data().toString().trimmed();
      if (!OtroEjercicio.isNull()) {
        Teclear(d->Ejercicio, OtroEjercicio);
        serieTrasEjercicio = d->Serie->Text().trimmed();
      }
      if (Fila < 0) {
        d->close();
        return;
      }
      d->Tabla1->setCurrentIndex(d->Tabla1->model()->index(Fila, 0));
      d->Tabla1->CellClick(0);
    });
  }
  QString titulo;
  QString clase;
  QString claves;
  QStringList filas;
  QString serieTrasEjercicio;
};

TEST_P(DialogoCopiaFacturas, ListaElPeriodoYLaSerieYCopiaElElegido) {
  Abrir();
  AlElegir(1);
  static_cast<QToolButton*>(p->PanelBarraCopiar)->click();
  EXPECT_EQ(titulo, QStringLiteral("Copia de un documento contable"));
  EXPECT_EQ(clase, GetParam().recibida ? "TF08B" : "TF07A");
  EXPECT_EQ(claves, "2024/" + serie);
  // Invoices and the ordinary entry of the series, by number.
  EXPECT_EQ(filas, (QStringList{"3", "4", "5"}));
  EXPECT_EQ(p->BuscarDocumento, 4);
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("SEGUNDA"));
  EXPECT_TRUE(p->NumeroFactura->Text().isEmpty());
}

TEST_P(DialogoCopiaFacturas, CerrarSinElegirNoCambiaNadaYLaSiguienteProponeLaPantalla) {
  Abrir();
  Teclear(p->Concepto, QStringLiteral("TECLEADO"));
  AlElegir(-1, QStringLiteral("2023"));
  static_cast<QToolButton*>(p->PanelBarraCopiar)->click();
  // The period changed in the dialog keeps the series typed.
  EXPECT_EQ(serieTrasEjercicio, serie);
  EXPECT_EQ(p->BuscarDocumento, 0);
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("TECLEADO"));
  EXPECT_EQ(Lineas(1, {"GRU"}).size(), 1);
  // The next opening proposes the screen's own period and series again.
  AlElegir(-1);
  static_cast<QToolButton*>(p->PanelBarraCopiar)->click();
  EXPECT_EQ(p->BuscarEjercicio, QStringLiteral("2024"));
  EXPECT_EQ(filas, (QStringList{"3", "4", "5"}));
}

TEST_P(DialogoCopiaFacturas, EnModoBusquedaSeTitulaBusqueda) {
  Abrir();
  p->BuscarEjercicio = QStringLiteral("2024");
  p->BuscarSerie = serie;
  p->BuscaroCopiar = true;
  AlElegir(0);
  std::unique_ptr<TDialogoDocumentoFactura> d;
  if (GetParam().recibida)
    d = std::make_unique<TF08B>(p.get());
  else
    d = std::make_unique<TF07A>(p.get());
  EXPECT_TRUE(d->Ejecutar());
  EXPECT_EQ(titulo, QStringLiteral("Búsqueda de un documento contable"));
  EXPECT_EQ(p->BuscarDocumento, 3);
}

INSTANTIATE_TEST_SUITE_P(Lados, DialogoCopiaFacturas, ::testing::ValuesIn(kLados),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
