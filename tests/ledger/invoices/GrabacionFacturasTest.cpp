// Saving and deleting an invoice on the issued and received registers, on
// the local engine (the routines they call run on every engine in the
// accounting tests): the checks in their order with their messages and
// nothing written on a refusal, the rows of an issued invoice collected at
// entry, a refusal inside the save that leaves the database as it was, the
// header values in the detail lines, a delete, and the statements of one
// save against the invoices already stored.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "accounting/TiposIVA.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "ledger/invoices/FrameSubcuentasFacturas.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/P08H.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

const QList<int> kFicheros = {4,  5,  6,  7,  19, 20,  25,  26,  27,  28,  59,  67,
                              71, 76, 78, 80, 94, 401, 415, 428, 443, 447, 451};

qint64 C(const QVariant& v) { return std::llround(v.toDouble() * 100.0); }

// A list of texts as gtest shows it: one line each.
std::string T(const QStringList& Lineas) { return Lineas.join(QLatin1Char('\n')).toStdString(); }

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ParametrosConActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class GrabacionFacturas : public ::testing::Test {
 public:
  void SetUp() override {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
    ParametrosActual().PermitirDescuadres = false;
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      for (QString s : SentenciasCrearTablaFichero(mbLocal, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(4, {{"COD", "C"}, {"NOM", "Caja"}});
    e->Insertar(4, {{"COD", "TR"}, {"NOM", "Recibidas"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "A"}, {"TIP", 1}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "TR"}, {"TIP", 2}, {"DEF", "*"}});
    for (const auto& [cod, nom, tip] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"430000001", "CLIENTE UNO", 1},
             {"400000001", "PROVEEDOR UNO", 2},
             {"700000001", "VENTAS", 0},
             {"623000001", "SERVICIOS", 0},
             {"570000001", "CAJA", 4},
             {"477000021", "IVA REPERCUTIDO", 0},
             {"472000021", "IVA SOPORTADO", 0}})
      e->Insertar(415, {{"COD", cod}, {"NOM", nom}, {"TIP", tip}});
    e->Insertar(71, {{"COD", "T1"}, {"NOM", "Tercero uno"}});
    e->Insertar(28, {{"COD", "TR"}, {"NOM", "Transferencia"}});
    for (int f : {5, 415}) e->Insertar(f, {{"COD", "572000001"}, {"NOM", "BANCO"}, {"TIP", 4}});
    e->Insertar(401, {{"COD", 1}, {"NUM", 1}, {"TIP", 3}, {"POR", 21.0}, {"IVASOP", "472000021"}, {"IVAREP", "477000021"}});
    e->Insertar(401, {{"COD", 1}, {"NUM", 2}, {"TIP", 3}, {"POR", 18.0}, {"IVASOP", "472000018"}, {"IVAREP", "477000018"}});
  }
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // The screen open on new invoice Documento of Serie, dated 10/03/2015.
  template <class T>
  void Abrir(const QString& SerieFactura, int Documento) {
    p = std::make_unique<T>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Teclear(p->Ejercicio, QStringLiteral("2015"));
    Teclear(p->Serie, SerieFactura);
    Teclear(p->Documento, QString::number(Documento));
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->Fecha, QStringLiteral("10/03/2015"));
    Mensajes().Limpiar();
  }
  // The issued example: 1,000.00 at 21 % on 700000001, collected at entry
  // as entry (2015, C, 5) from 570000001.
  void Emitida() {
    Abrir<TF07H>(QStringLiteral("A"), 12);
    p->Subcuenta->setText(QStringLiteral("430000001"));
    p->Nombre->setText(QStringLiteral("CLIENTE UNO"));
    p->NumeroFactura->setText(QStringLiteral("123"));
    p->Concepto->setText(QStringLiteral("N/Fra. Nº 123"));
    p->FechaFactura->setVf(20150310);
    p->ClasificacionFactura->setVe(1);
    Importes(1000.0, 21.0, 210.0, 1210.0);
    p->SubcuentaDetalle->setText(QStringLiteral("700000001"));
    p->ConceptoDetalle->setText(QStringLiteral("N/Fra. Nº 123"));
    p->ImporteDetalle->setV(1000.0);
    p->CalcularTotalCuentas();
    p->Tercero->setText(QStringLiteral("T1"));
    Cobro(1210.0);
    Mensajes().Limpiar();
  }
  // A received invoice (2015, TR, 1): 1,000.00 at 21 % on 623000001 from
  // supplier 400000001, no payment line.
  void Recibida(int Clasificacion = 1) {
    Abrir<TF08H>(QStringLiteral("TR"), 1);
    p->Subcuenta->setText(QStringLiteral("400000001"));
    p->Nombre->setText(QStringLiteral("PROVEEDOR UNO"));
    p->NumeroFactura->setText(QStringLiteral("F-9"));
    p->Concepto->setText(QStringLiteral("S/Fra. Nº F-9"));
    p->FechaFactura->setVf(20150309);
    p->ClasificacionFactura->setVe(Clasificacion);
    Importes(1000.0, 21.0, 210.0, 1210.0);
    p->SubcuentaDetalle->setText(QStringLiteral("623000001"));
    p->ConceptoDetalle->setText(QStringLiteral("S/Fra. Nº F-9"));
    p->ImporteDetalle->setV(1000.0);
    p->CalcularTotalCuentas();
    p->Tercero->setText(QStringLiteral("T1"));
    Mensajes().Limpiar();
  }
  // A line of detail buffer Buffer with the invoice's key.
  void Linea(int Buffer, int Numero) {
    p->Barra1->InsertarRegistroDetalle(
        Buffer, QStringLiteral("%1ÿ%2ÿ%3ÿ%4")
                    .arg(p->Ejercicio->Text().trimmed(), p->Serie->Text().trimmed())
                    .arg(p->Documento->Ve())
                    .arg(Numero));
  }
  QStringList Columna(int Buffer, const char* Nombre) {
    QStringList r;
    TClientDataSet* b = p->Barra1->FicheroDetalle(Buffer);
    for (b->First(); !b->Eof(); b->Next()) r << b->FieldByName(QString::fromLatin1(Nombre))->AsString().trimmed();
    return r;
  }
  void Importes(double Base, double Porcentaje, double Cuota, double Total) {
    p->BaseIVA[0]->setV(Base);
    p->PorcentajeIVA[0]->setV(Porcentaje);
    p->CuotaIVA[0]->setV(Cuota);
    p->TotalBasesIVA->setV(Base);
    p->TotalCuotas->setV(Cuota);
    p->Total->setV(Total);
  }
  void Cobro(double Importe) {
    p->PeriodoPago->setText(QStringLiteral("2015"));
    p->SeriePago->setText(QStringLiteral("C"));
    p->DocumentoPago->setVe(5);
    p->SubcuentaPago->setText(QStringLiteral("570000001"));
    p->FechaPago->setVf(20150310);
    p->ConceptoPago->setText(QStringLiteral("Cobro N/Fra. Nº 123"));
    p->ImportePago->setV(Importe);
    p->ModificadoPago->setText(QStringLiteral("*"));
  }
  bool Grabar() { return p->Barra1->Grabacion(); }
  // The stored invoice Numero read by its key.
  void Leer(int Numero) {
    p->Documento->setVe(Numero);
    p->Barra1->SalidaCampoClave(3, p->Barra1);
  }
  int Cuantas(int Fichero) { return e->Filas(Fichero, QStringLiteral("EJE")).size(); }
  // Rows of a file as "col=value" texts of the columns named, in key order.
  std::string Filas(int Fichero, const QString& Orden, const QStringList& Columnas) {
    QStringList r;
    for (const QVariantMap& f : e->Filas(Fichero, Orden)) {
      QStringList c;
      for (const QString& n : Columnas) {
        const QVariant v = f.value(n);
        const bool importe = n == QLatin1String("DEB") || n == QLatin1String("HAB") || n.startsWith(QLatin1String("IMP"));
        c << (importe ? QString::number(C(v)) : v.toString().trimmed());
      }
      r << c.join(QLatin1Char(' '));
    }
    return T(r);
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaFacturas> p;
};

// ---- The checks, in their order ----

struct TCasoComprobacion {
  const char* Nombre;
  std::function<void(GrabacionFacturas&, TPantallaFacturas&, TEmpresaPantalla&)> Preparar;
  QStringList Vistos;
  bool Directo = false;
};

class OrdenComprobaciones : public GrabacionFacturas, public ::testing::WithParamInterface<TCasoComprobacion> {
};

// Each row breaks one condition of a valid issued invoice: the windows
// shown, exactly, and nothing written.
TEST_P(OrdenComprobaciones, MensajesYNadaEscrito) {
  Emitida();
  GetParam().Preparar(*this, *p, *e);
  Mensajes().Limpiar();
  if (GetParam().Directo) {
    // A check behind an obligatory field of the bar: asked of the handler.
    bool noGrabar = false;
    p->Barra1AntesdeGrabar(noGrabar);
    EXPECT_TRUE(noGrabar);
  } else {
    EXPECT_FALSE(Grabar());
  }
  EXPECT_EQ(T(Mensajes().Textos()), T(GetParam().Vistos));
  for (int f : {6, 7, 27, 59, 76}) EXPECT_EQ(Cuantas(f), 0) << "fichero " << f;
}

const TCasoComprobacion kCasosComprobacion[] = {
    {"PeriodoCerrado",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla& e) {
       // Refused first, also with every other field wrong.
       e.OtroPuesto(20, QStringLiteral("UPDATE %1 SET CER='*'"));
       p.Tercero->setText(QString());
       p.ImporteDetalle->setV(1.0);
       p.SubcuentaPago->setText(QString());
     },
     {QStringLiteral("El periodo contable está cerrado|No es posible realizar ninguna modificación")}},
    {"MesBloqueadoConP",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla& e) {
       e.OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES='  P'"));
       p.Tercero->setText(QString());
     },
     {QStringLiteral("La modificación de datos del mes de Marzo está bloqueada|")}},
    {"ClienteBloqueadoHastaLaFecha",
     [](GrabacionFacturas&, TPantallaFacturas&, TEmpresaPantalla& e) {
       e.Insertar(451, {{"CTA", "430000001"}, {"FEC", 20150310}});
     },
     {QStringLiteral("La Subcuenta 430000001 está bloqueada hasta el 10/03/2015|")}},
    {"IngresoBloqueado",
     [](GrabacionFacturas&, TPantallaFacturas&, TEmpresaPantalla& e) {
       e.Insertar(451, {{"CTA", "430000001"}, {"FEC", 20150309}});
       e.Insertar(451, {{"CTA", "700000001"}, {"FEC", 20150331}});
     },
     {QStringLiteral("La Subcuenta 700000001 está bloqueada hasta el 31/03/2015|")}},
    {"CobroSinSubcuenta",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla&) { p.SubcuentaPago->setText(QString()); },
     {QStringLiteral("No se ha indicado la Subcuenta de cobro|")}},
    {"CobroSinImporte", [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla&) { p.ImportePago->setV(0.0); },
     {QStringLiteral("No se ha indicado el importe de cobro|")}},
    {"CobroEnMesBloqueado",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla& e) {
       e.OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES='   *'"));
       p.FechaPago->setVf(20150410);
     },
     {QStringLiteral("Error al grabar el asiento de cobro|La modificación de datos del mes de Abril está bloqueada")}},
    {"SinCuentaDeIVA",
     [](GrabacionFacturas& g, TPantallaFacturas& p, TEmpresaPantalla&) {
       g.Importes(1000.0, 10.0, 100.0, 1100.0);
       p.ImportePago->setV(1100.0);
     },
     {QStringLiteral("No está definida la cuenta de I.V.A. devengado al 10%|")}},
    {"SinCuentaDeRecargo",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla&) {
       p.PorcentajeRecargo[0]->setV(5.2);
       p.CuotaRecargo[0]->setV(52.0);
     },
     {QStringLiteral("No está definida la Cuenta de recargo de equivalencia al 5,2%|")}},
    {"RetencionSinTipo",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla&) { p.CuotaRetencion->setV(150.0); },
     {QStringLiteral("Debe indicar el tipo de retención|")}},
    {"RetencionOtrasSinCuenta",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla&) {
       p.TipoRetencion->setVe(3);
       p.CuotaRetencion->setV(150.0);
     },
     {QStringLiteral("Debe indicar la Cuenta de Retención|")}},
    {"SinTercero", [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla&) { p.Tercero->setText(QString()); },
     {QStringLiteral("No se ha introducido el tercero|")}},
    {"SinCuentasDeIngresos",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla&) { p.SubcuentaDetalle->setText(QString()); },
     {QStringLiteral("No se han introducido cuentas de Ingresos|")},
     true},
    {"LineasContraBases",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla&) { p.ImporteDetalle->setV(900.0); },
     {QStringLiteral("No coincide el importe de las Subcuentas con las Bases Imponibles|")}},
    {"TipoDeIVAAnterior",
     [](GrabacionFacturas& g, TPantallaFacturas& p, TEmpresaPantalla&) {
       g.Importes(1000.0, 18.0, 180.0, 1180.0);
       p.ImportePago->setV(1180.0);
       p.FechaFactura->setVf(20120901);
       Mensajes().Responder(false);
     },
     {QStringLiteral("Confirme que el tipo de I.V.A. aplicado es válido en la fecha de la factura|")}},
    {"AsientoDescuadrado",
     [](GrabacionFacturas&, TPantallaFacturas& p, TEmpresaPantalla&) {
       // Kept: the base is not 0, so the total is not worked out again.
       p.Total->setV(1250.0);
     },
     {QStringLiteral("El asiento generado por la factura está descuadrado|No se permite introducir asientos "
                     "descuadrados")}},
};

INSTANTIATE_TEST_SUITE_P(Emitidas, OrdenComprobaciones, ::testing::ValuesIn(kCasosComprobacion),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// ---- The save ----

// The issued example: every row the save writes, exactly.
TEST_F(GrabacionFacturas, LaFacturaEmitidaConSuCobro) {
  Emitida();
  ASSERT_TRUE(Grabar()) << Vistos();
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  EXPECT_EQ(Filas(6, QStringLiteral("SER,COD"),
                  {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT", "CLIPRO", "FAC", "TIPFAC", "DEB", "HAB", "IMPCOB"}),
            T(QStringList{"2015 A 12 20150310 1 1 430000001 123 1 121000 121000 121000",
                         "2015 C 5 20150310 0 13    121000 121000 0"}));
  EXPECT_EQ(Filas(7, QStringLiteral("SER,COD,LIN"), {"SER", "COD", "LIN", "CTA", "DEB", "HAB", "CONTRA", "TER"}),
            T(QStringList{"A 12 1 700000001 0 100000 430000001 ",
                         "A 12 2 477000021 0 21000 430000001 ",
                         "A 12 3 430000001 121000 0 700000001 T1",
                         "C 5 1 570000001 121000 0 430000001 T1",
                         "C 5 2 430000001 0 121000 570000001 "}));
  EXPECT_EQ(Filas(59, QStringLiteral("LIN"), {"SER", "DOC", "LIN", "CTA", "IMP", "FEC"}),
            T(QStringList{"A 12 1 700000001 100000 20150310"}));
  EXPECT_EQ(Filas(76, QStringLiteral("LIN"),
                  {"SER", "DOC", "LIN", "EJEPAG", "SERPAG", "DOCPAG", "CTAPAG", "FECPAG", "CONPAG", "IMPPAG"}),
            T(QStringList{"A 12 1 2015 C 5 570000001 20150310 Cobro N/Fra. Nº 123 121000"}));
}

// A refusal inside the save (the collection entry's second line) leaves
// the database as it was before the save, and says why.
TEST_F(GrabacionFacturas, UnFalloDelAsientoDeCobroNoDejaNadaEscrito) {
  e->OtroPuesto(7, QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON %1 WHEN NEW.SER='C' AND NEW.LIN=2 "
                                  "BEGIN SELECT RAISE(ABORT, 'linea rechazada'); END"));
  Emitida();
  EXPECT_FALSE(Grabar());
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  // The engine's refusal, as the data layer words it, with the engine's
  // reason under it.
  EXPECT_TRUE(Mensajes().mostrados[0].linea1.startsWith(QStringLiteral("No se ha podido grabar el registro del fichero 7")))
      << Vistos();
  EXPECT_TRUE(Mensajes().mostrados[0].linea1.contains(QStringLiteral("linea rechazada"))) << Vistos();
  for (int f : {6, 7, 27, 59, 76}) EXPECT_EQ(Cuantas(f), 0) << "fichero " << f;
}

// Without due dates the header keeps no due-date subaccount nor kind.
TEST_F(GrabacionFacturas, SinVencimientosLaCabeceraNoGuardaCuentaNiTipo) {
  Emitida();
  p->CuentaVencimientos->setText(QStringLiteral("572000001"));
  p->Tipo->setText(QStringLiteral("TR"));
  ASSERT_TRUE(Grabar()) << Vistos();
  EXPECT_EQ(Filas(6, QStringLiteral("SER,COD"), {"SER", "CTAVEN", "TIPVEN"}), T(QStringList{"A  ", "C  "}));
}

// The issued with no collection, a second save of it unchanged, then its
// delete: every row goes, and the screen proposes the series' next number.
TEST_F(GrabacionFacturas, BorrarLaFacturaYSusCobros) {
  Emitida();
  ASSERT_TRUE(Grabar()) << Vistos();
  ASSERT_EQ(Cuantas(6), 2);
  // Read back, as the screen shows a stored invoice.
  Leer(12);
  ASSERT_FALSE(p->Barra1->Insertar);
  ASSERT_EQ(p->NumCobrosAnteriores, 1);
  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->BorradoMaestro(false)) << Vistos();
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  for (int f : {6, 7, 27, 59, 76}) EXPECT_EQ(Cuantas(f), 0) << "fichero " << f;
  EXPECT_EQ(p->Documento->Ve(), 1);
}

// A collection in a locked month refuses the delete with the same words on
// both screens.
TEST_F(GrabacionFacturas, BorrarConElCobroEnUnMesBloqueado) {
  Emitida();
  ASSERT_TRUE(Grabar()) << Vistos();
  Leer(12);
  ASSERT_FALSE(p->Barra1->Insertar);
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES='   *'"));
  p->FechaPago->setVf(20150410);
  Mensajes().Limpiar();
  EXPECT_FALSE(p->Barra1->BorradoMaestro(false));
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Error al grabar el asiento de cobro directo|La modificación de datos "
                                              "del mes de Abril está bloqueada"}));
  EXPECT_EQ(Cuantas(6), 2);
}

// The statements of one save do not grow with the invoices of the series.
TEST_F(GrabacionFacturas, LasSentenciasNoCrecenConLasFacturas) {
  const auto sentencias = [this](int Previas) {
    e->OtroPuesto(6, QStringLiteral("DELETE FROM %1"));
    e->OtroPuesto(7, QStringLiteral("DELETE FROM %1"));
    e->OtroPuesto(59, QStringLiteral("DELETE FROM %1"));
    e->OtroPuesto(76, QStringLiteral("DELETE FROM %1"));
    e->OtroPuesto(6, QStringLiteral("INSERT INTO %1 (EJE, SER, COD, FEC, ASITIP, TIPINT) "
                                    "WITH RECURSIVE n(k) AS (SELECT 1000 UNION ALL SELECT k + 1 FROM n WHERE k < %2) "
                                    "SELECT '2015', 'A', k, 20150301, 1, 1 FROM n")
                         .replace(QStringLiteral("%2"), QString::number(999 + Previas)));
    Emitida();
    // A posting of nothing first: the other workstation's writes above are
    // then behind this one, so the save waits for no turn of its.
    {
      TransaccionAsiento t(true);
      t.Confirmar();
    }
    const int antes = e->Conexion()->SentenciasEjecutadas;
    EXPECT_TRUE(Grabar()) << Vistos();
    const int cuantas = e->Conexion()->SentenciasEjecutadas - antes;
    p.reset();
    return cuantas;
  };
  // The first save also learns the tables' columns: measured after it.
  sentencias(10);
  const int diez = sentencias(10);
  EXPECT_EQ(sentencias(1000), diez);
}

// The collection line's number taken by another workstation after it was
// proposed: the entry moves on to the next number, and file 76 says where.
TEST_F(GrabacionFacturas, ElNumeroDelCobroTomadoEntretantoPasaAlSiguiente) {
  Emitida();
  e->OtroPuesto(6, QStringLiteral("INSERT INTO %1 (EJE, SER, COD, FEC, ASITIP, TIPINT) VALUES ('2015', 'C', 5, 20150310, 0, 0)"));
  ASSERT_TRUE(Grabar()) << Vistos();
  EXPECT_EQ(Filas(6, QStringLiteral("SER,COD"), {"SER", "COD", "TIPINT"}), T(QStringList{"A 12 1", "C 5 0", "C 6 13"}));
  EXPECT_EQ(Filas(76, QStringLiteral("LIN"), {"DOCPAG"}), T(QStringList{"6"}));
  EXPECT_EQ(Filas(7, QStringLiteral("SER,COD,LIN"), {"SER", "COD", "LIN"}),
            T(QStringList{"A 12 1", "A 12 2", "A 12 3", "C 6 1", "C 6 2"}));
}

// Saved again as read, the collection entry stays as it was; the invoice's
// own lines are written again.
TEST_F(GrabacionFacturas, GrabarOtraVezSinCambiosDejaElCobro) {
  Emitida();
  ASSERT_TRUE(Grabar()) << Vistos();
  e->OtroPuesto(6, QStringLiteral("UPDATE %1 SET DES='marca' WHERE SER='C'"));
  Leer(12);
  ASSERT_FALSE(p->Barra1->Insertar);
  Mensajes().Limpiar();
  ASSERT_TRUE(Grabar()) << Vistos();
  EXPECT_EQ(Filas(6, QStringLiteral("SER,COD"), {"SER", "COD", "DES"}),
            T(QStringList{"A 12 N/Fra. Nº 123", "C 5 marca"}));
  EXPECT_EQ(Filas(7, QStringLiteral("SER,COD,LIN"), {"SER", "COD", "LIN", "DEB", "HAB"}),
            T(QStringList{"A 12 1 0 100000", "A 12 2 0 21000", "A 12 3 121000 0", "C 5 1 121000 0",
                          "C 5 2 0 121000"}));
}

// The header's values in the detail lines: justification DEBHAB 2 on the
// issued side, due dates with the invoice's date, number, kind, due-date
// subaccount and concept.
TEST_F(GrabacionFacturas, LosDatosDeCabeceraEnLasLineasEmitidas) {
  Emitida();
  Linea(3, 1);
  Linea(2, 1);
  p->CuentaVencimientos->setText(QStringLiteral("572000001"));
  p->Tipo->setText(QStringLiteral("TR"));
  p->Justificante->setText(QStringLiteral("J7"));
  p->AsignarCamposDetalleFactura();
  EXPECT_EQ(Columna(3, "DEBHAB"), QStringList{"2"});
  EXPECT_EQ(Columna(3, "CLIPRO"), QStringList{"430000001"});
  EXPECT_EQ(Columna(3, "JUS"), QStringList{"J7"});
  EXPECT_EQ(Columna(3, "FEC"), QStringList{"20150310"});
  EXPECT_EQ(Columna(2, "FEC"), QStringList{"20150310"});
  EXPECT_EQ(Columna(2, "FAC"), QStringList{"123"});
  EXPECT_EQ(Columna(2, "TIP"), QStringList{"1"});
  EXPECT_EQ(Columna(2, "COBPAG"), QStringList{"572000001"});
  EXPECT_EQ(Columna(2, "TIPVEN"), QStringList{"TR"});
  EXPECT_EQ(Columna(2, "CON"), QStringList{"N/Fra. Nº 123"});
  // Without the invoice's date the due dates take the entry's.
  p->FechaFactura->setVf(0);
  p->Fecha->setVf(20150311);
  p->AsignarCamposDetalleFactura();
  EXPECT_EQ(Columna(2, "FEC"), QStringList{"20150311"});
  EXPECT_EQ(p->CuentaVencimientos->Text().trimmed(), QStringLiteral("572000001"));
}

TEST_F(GrabacionFacturas, LosDatosDeCabeceraEnLasLineasRecibidas) {
  Recibida();
  Linea(4, 1);
  Linea(3, 1);
  p->AsignarCamposDetalleFactura();
  EXPECT_EQ(Columna(4, "DEBHAB"), QStringList{"1"});
  EXPECT_EQ(Columna(4, "CONTRA"), QStringList{"400000001"});
  EXPECT_EQ(Columna(3, "FEC"), QStringList{"20150310"});
}

// Received: the payment wording, and the withholding account missing in
// the parameters leads to screen 55's account (PasoParametros) and never
// saves.
TEST_F(GrabacionFacturas, RecibidaPagoSinSubcuentaYRetencionSinCuenta) {
  Recibida();
  Cobro(1210.0);
  p->SubcuentaPago->setText(QString());
  EXPECT_FALSE(Grabar());
  EXPECT_EQ(T(Mensajes().Textos()), T({"No se ha indicado la Subcuenta de pago|"}));

  // The payment taken off as emptying its period does on the screen: the
  // whole line emptied (a line typed without its period is refused).
  p->PeriodoPago->setText(QString());
  p->SeriePago->setText(QString());
  p->DocumentoPago->setVe(0);
  p->FechaPago->setVf(0);
  p->ConceptoPago->setText(QString());
  p->ImportePago->setV(0.0);
  p->TipoRetencion->setVe(1);
  p->BaseRetencion->setV(1000.0);
  p->PorcentajeRetencion->setV(15.0);
  p->CuotaRetencion->setV(150.0);
  p->Total->setV(1060.0);
  for (bool si : {false, true}) {
    ParametrosActual().PasoParametros = 0;
    Mensajes().Limpiar();
    Mensajes().Responder(si);
    EXPECT_FALSE(Grabar());
    ASSERT_EQ(Mensajes().Confirmaciones().size(), 1) << Vistos();
    EXPECT_EQ(T(Mensajes().Textos()), T({"No está definida la Cuenta de Retención en Parámetros|Confirme si desea definirla"}));
    EXPECT_TRUE(Mensajes().Confirmaciones()[0].botonSi);
    EXPECT_EQ(ParametrosActual().PasoParametros, si ? 4 : 0);
  }
  EXPECT_EQ(Cuantas(6), 0);
}

// A received invoice classified 10 ("not in the VAT return") posts as an
// interior one: its VAT line takes the interior kind's account.
TEST_F(GrabacionFacturas, RecibidaNoIncluidaUsaLaCuentaDelGrupo) {
  Recibida(10);
  ASSERT_TRUE(Grabar()) << Vistos();
  EXPECT_EQ(Filas(7, QStringLiteral("LIN"), {"LIN", "CTA", "DEB", "HAB"}),
            T(QStringList{"1 623000001 100000 0", "2 472000021 21000 0", "3 400000001 0 121000"}));
}

// With unbalanced entries allowed, the missing income line is a question,
// and so is the disagreement of lines and bases that follows it.
TEST_F(GrabacionFacturas, ConDescuadresPermitidosSonPreguntas) {
  ParametrosActual().PermitirDescuadres = true;
  Emitida();
  p->SubcuentaDetalle->setText(QString());
  p->ImporteDetalle->setV(0.0);
  Mensajes().Responder(true);
  Mensajes().Responder(false);
  bool noGrabar = false;
  p->Barra1AntesdeGrabar(noGrabar);
  EXPECT_TRUE(noGrabar);
  EXPECT_EQ(T(Mensajes().Textos()),
            T({"No se han introducido cuentas de Ingresos|¿Desea continuar con la grabación?",
               "No coincide el importe de las Subcuentas con las Bases Imponibles|¿Desea continuar con la grabación?"}));
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 2u);
}

// A stored invoice whose new save fails inside: its old rows stay, every
// one of them.
TEST_F(GrabacionFacturas, UnFalloAlGrabarOtraVezDejaLasFilasAnteriores) {
  Emitida();
  ASSERT_TRUE(Grabar()) << Vistos();
  const auto todas = [this] {
    std::string r;
    for (int f : {6, 7, 59, 76}) r += Filas(f, QStringLiteral("1"), {"EJE", "SER", f == 6 || f == 7 ? "COD" : "DOC",
                                                                    f == 6 ? "DEB" : "LIN"}) + "\n";
    return r;
  };
  const std::string antes = todas();
  e->OtroPuesto(7, QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON %1 WHEN NEW.SER='C' AND NEW.LIN=2 "
                                  "BEGIN SELECT RAISE(ABORT, 'linea rechazada'); END"));
  Leer(12);
  ASSERT_FALSE(p->Barra1->Insertar);
  p->ImportePago->setV(1000.0);
  p->ModificadoPago->setText(QStringLiteral("*"));
  Mensajes().Limpiar();
  EXPECT_FALSE(Grabar());
  EXPECT_EQ(Mensajes().mostrados.size(), 1u) << Vistos();
  EXPECT_EQ(todas(), antes);
}

// The received example with two rates and a professional withholding:
// expenses and input VAT on the debit, the withholding and the supplier on
// the credit.
TEST_F(GrabacionFacturas, RecibidaConDosTiposYRetencion) {
  e->Insertar(401, {{"COD", 1}, {"NUM", 3}, {"TIP", 3}, {"POR", 10.0}, {"IVASOP", "472000010"}, {"IVAREP", "477000010"}});
  for (const char* c : {"629000001", "472000010", "475100001"}) e->Insertar(415, {{"COD", c}, {"NOM", c}});
  // As the company's opening fills both: the screen checks one, the
  // posting reads the other.
  ParametrosActual().CuentaRetenProfesionalesRec = QStringLiteral("475100001");
  ParametrosConActual().CuentaRetenProfesionalesRec = QStringLiteral("475100001");
  Recibida();
  CargarCuentasIVA(true);
  p->BaseIVA[1]->setV(200.0);
  p->PorcentajeIVA[1]->setV(10.0);
  p->CuotaIVA[1]->setV(20.0);
  p->TotalBasesIVA->setV(1200.0);
  p->TotalCuotas->setV(230.0);
  p->TipoRetencion->setVe(1);
  p->BaseRetencion->setV(1200.0);
  p->PorcentajeRetencion->setV(15.0);
  p->CuotaRetencion->setV(180.0);
  p->Total->setV(1250.0);
  p->BotonMasSubcuentasClick(nullptr);
  ASSERT_EQ(p->NumRelacionSubcuentas, 1);
  p->RelacionSubcuentas[0]->SubcuentaDetalle->setText(QStringLiteral("629000001"));
  p->RelacionSubcuentas[0]->ImporteDetalle->setV(200.0);
  p->CalcularTotalCuentas();
  Mensajes().Limpiar();
  ASSERT_TRUE(Grabar()) << Vistos();
  EXPECT_EQ(Filas(7, QStringLiteral("LIN"), {"LIN", "CTA", "DEB", "HAB"}),
            T(QStringList{"1 623000001 100000 0", "2 629000001 20000 0", "3 472000021 21000 0", "4 472000010 2000 0",
                          "5 475100001 0 18000", "6 400000001 0 125000"}));
  EXPECT_EQ(Filas(6, QStringLiteral("COD"), {"ASITIP", "DEB", "HAB"}), T(QStringList{"2 143000 143000"}));
  EXPECT_EQ(Filas(59, QStringLiteral("LIN"), {"LIN", "CTA", "IMP"}),
            T(QStringList{"1 623000001 100000", "2 629000001 20000"}));
}

// The bank matching of the collection entry kept by a save: left alone
// when nothing was typed, dissolved (its statement line unmarked, both
// ledger rows gone, both journal lines unmarked) once a character is typed.
TEST_F(GrabacionFacturas, ElPunteoDelCobroSoloSeDeshaceTrasTeclear) {
  Emitida();
  ASSERT_TRUE(Grabar()) << Vistos();
  e->Insertar(6, {{"EJE", "2015"}, {"SER", "B"}, {"COD", 9}, {"FEC", 20150310}, {"TIPINT", 0}, {"ASITIP", 0}});
  e->Insertar(7, {{"EJE", "2015"}, {"SER", "B"}, {"COD", 9}, {"LIN", 2}, {"CTA", "572000001"}, {"LINPUN", 1}});
  e->OtroPuesto(7, QStringLiteral("UPDATE %1 SET LINPUN=1 WHERE SER='C' AND COD=5 AND LIN=1"));
  e->Insertar(94, {{"EJE", "2015"}, {"CTA", "572000001"}, {"LIN", 5}, {"NUMPUN", 7}, {"PUN", "*"}});
  e->Insertar(94, {{"EJE", "2015"}, {"CTA", "572000001"}, {"LIN", 100001}, {"NUMPUN", 7}, {"SER", "C"}, {"DOC", 5}, {"LINDET", 1}});
  e->Insertar(94, {{"EJE", "2015"}, {"CTA", "572000001"}, {"LIN", 100002}, {"NUMPUN", 7}, {"SER", "B"}, {"DOC", 9}, {"LINDET", 2}});
  const auto punteo = [this] {
    return Filas(94, QStringLiteral("LIN"), {"LIN", "NUMPUN", "PUN"}) + " / " +
           Filas(7, QStringLiteral("SER,COD,LIN"), {"SER", "COD", "LIN", "LINPUN"});
  };
  const std::string emparejado = punteo();
  Leer(12);
  ASSERT_FALSE(p->Barra1->Insertar);
  Mensajes().Limpiar();
  ASSERT_TRUE(Grabar()) << Vistos();
  EXPECT_EQ(punteo(), emparejado);

  Leer(12);
  Teclear(p->Justificante, QStringLiteral("X"));
  Mensajes().Limpiar();
  ASSERT_TRUE(Grabar()) << Vistos();
  EXPECT_EQ(Filas(94, QStringLiteral("LIN"), {"LIN", "NUMPUN", "PUN"}), T(QStringList{"5 0 "}));
  EXPECT_EQ(Filas(7, QStringLiteral("SER,COD,LIN"), {"SER", "COD", "LIN", "LINPUN"}),
            T(QStringList{"A 12 1 ", "A 12 2 ", "A 12 3 ", "B 9 2 0", "C 5 1 0", "C 5 2 0"}));
}

// The collection's period closed by another workstation while a question
// is on screen: the collection entry's posting refuses inside the save,
// which is rolled back whole and shows the posting's reason.
TEST_F(GrabacionFacturas, ElRechazoDelAsientoDeCobroDeshaceLaGrabacion) {
  e->Insertar(20, {{"COD", "2016"}, {"NOM", "Año 2016"}, {"INI", 20160101}, {"FIN", 20161231}, {"MON", 2}});
  e->Insertar(401, {{"COD", 1}, {"NUM", 4}, {"TIP", 3}, {"POR", 18.0}, {"IVASOP", "472000018"}, {"IVAREP", "477000018"}});
  // The chart holds the VAT subaccount the entry posts to.
  e->Insertar(415, {{"COD", "477000018"}, {"NOM", "IVA repercutido al 18 %"}});
  Emitida();
  Importes(1000.0, 18.0, 180.0, 1180.0);
  // An 18 % rate after September 2012: the question the other workstation
  // works during.
  p->FechaFactura->setVf(20120901);
  p->PeriodoPago->setText(QStringLiteral("2016"));
  p->FechaPago->setVf(20160110);
  p->ImportePago->setV(1180.0);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Mensajes().MientrasPregunta(
      [this](const TMensajeMostrado&) { e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET CER='*' WHERE COD='2016'")); });
  EXPECT_FALSE(Grabar());
  ASSERT_EQ(Mensajes().mostrados.size(), 2u) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[1].linea1, QStringLiteral("El periodo contable o el mes está cerrado")) << Vistos();
  for (int f : {6, 7, 27, 59, 76}) EXPECT_EQ(Cuantas(f), 0) << "fichero " << f;
}

// A delete removes the invoice's attached files found in the documents
// folder by its prefix, whether its documents page was shown or not, once
// the delete is committed; another invoice's file stays.
TEST_F(GrabacionFacturas, BorrarSeLlevaLosAdjuntosPorSuPrefijo) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  ParametrosActual().RutaFacturasReto = carpeta.path();
  const QString base = e->App().BDatos;
  const QStringList nombres = {base + "_2015_A_12_1.pdf", base + "_2015_A_12_2.jpg", base + "_2015_A_120_1.pdf"};
  for (const QString& n : nombres) {
    QFile f(QDir(carpeta.path()).filePath(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  Emitida();
  ASSERT_TRUE(Grabar()) << Vistos();
  Leer(12);
  ASSERT_FALSE(p->Barra1->Insertar);
  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->BorradoMaestro(false)) << Vistos();
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files, QDir::Name), QStringList{nombres[2]});
}

}  // namespace

// ---- Typed by keyboard ----

// A received invoice from a professional typed as a user does: the
// supplier's withholding type gives its own rate (15 %), never the VAT
// rate; a click into a field right after a Tab out of the rate keeps what
// is typed there; and the entry posts the withholding on its own account.
TEST_F(GrabacionFacturas, ProfesionalTecleadoConSuRetencionYSuClic) {
  e->Insertar(428, {{"TIP", 1}, {"COD", 2}, {"NOM", "IVA General"}, {"DES1", 20120901}, {"HAS1", 0}, {"TIVA1", 21.0}});
  e->Insertar(428, {{"TIP", 2}, {"COD", 1}, {"NOM", "Profesionales"}, {"DES1", 20150101}, {"HAS1", 0},
                    {"TIVA1", 15.0}, {"TIPRET", 1}});
  e->Insertar(415, {{"COD", "410000001"}, {"NOM", "PROFESIONAL"}, {"TIP", 2}, {"TIVA1", 2}, {"TRET", 1}});
  e->Insertar(415, {{"COD", "475100001"}, {"NOM", "RETENCIONES"}});
  RecargarTablasIVA();
  ParametrosActual().CuentaRetenProfesionalesRec = QStringLiteral("475100001");
  ParametrosConActual().CuentaRetenProfesionalesRec = QStringLiteral("475100001");
  CargarCuentasIVA(true);
  Abrir<TF08H>(QStringLiteral("TR"), 1);
  Teclear(p->Subcuenta, QStringLiteral("410000001"));
  EXPECT_EQ(p->Nombre->Text().trimmed(), QStringLiteral("PROFESIONAL"));
  Teclear(p->NumeroFactura, QStringLiteral("P-7"));
  Teclear(p->FechaFactura, QStringLiteral("09/03/2015"));
  EXPECT_EQ(p->TipoRetencion->Ve(), 1);
  EXPECT_EQ(p->PorcentajeRetencion->V(), 15.0);
  // The base typed first, then out of the proposed rate with Tab.
  Teclear(p->BaseIVA[0], QStringLiteral("1.000,00"));
  p->PorcentajeIVA[0]->Foco();
  EXPECT_EQ(p->PorcentajeIVA[0]->V(), 21.0);
  Teclado::Salir();
  // A click into the base right after it, and typing there.
  QTest::mouseClick(p->BaseIVA[0]->Edicion, Qt::LeftButton);
  p->BaseIVA[0]->Edicion->selectAll();
  Teclado::Teclear(QStringLiteral("2.500,00"));
  EXPECT_TRUE(p->BaseIVA[0]->Edicion->hasFocus());
  EXPECT_EQ(p->BaseIVA[0]->Edicion->text(), QStringLiteral("2.500,00"));
  EXPECT_EQ(p->SubcuentaDetalle->Text().trimmed(), QString());
  p->BaseIVA[0]->Edicion->selectAll();
  Teclado::Teclear(QStringLiteral("1.000,00"));
  Teclado::Salir();
  EXPECT_EQ(C(p->CuotaIVA[0]->V()), 21000);
  EXPECT_EQ(C(p->BaseRetencion->V()), 100000);
  EXPECT_EQ(C(p->CuotaRetencion->V()), 15000);
  EXPECT_EQ(C(p->Total->V()), 106000);
  Teclear(p->SubcuentaDetalle, QStringLiteral("623000001"));
  Teclear(p->ImporteDetalle, QStringLiteral("1.000,00"));
  p->Tercero->setText(QStringLiteral("T1"));
  Mensajes().Limpiar();
  ASSERT_TRUE(Grabar()) << Vistos();
  EXPECT_EQ(Filas(7, QStringLiteral("LIN"), {"CTA", "DEB", "HAB"}),
            T(QStringList{"623000001 100000 0", "472000021 21000 0", "475100001 0 15000", "410000001 0 106000"}));
}
