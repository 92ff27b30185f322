#include "accounting/CalculoFacturas.h"

#include <QVariant>

#include "accounting/TiposIVA.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"

namespace {

constexpr int kAlturaBase = 297;
constexpr int kAlturaPanel = 63;
constexpr int kAlturaLinea = 25;

QString Texto(int Fichero, const char* Campo) { return LeerTextoCampo(Fichero, Campo).trimmed(); }

int Entero(int Fichero, const char* Campo) {
  QVariant v;
  LeerCampo(Fichero, QString::fromLatin1(Campo), v);
  return v.toInt();
}

bool Marcado(const QString& Valor) { return Valor == QLatin1String("*"); }

// The description of file 19 for a series' description kind 4.
QString ConceptoFijo(int Tipo, const QString& Codigo) {
  if (Tipo != 4 || Codigo.isEmpty() || !LocalizarRegistro(19, Codigo)) return QString();
  return Texto(19, "NOM");
}

// A subaccount code whose numeric value is 0 counts as none.
QString CuentaNoNula(const QString& Codigo) { return Codigo.toLongLong() != 0 ? Codigo : QString(); }

}  // namespace

// ---- Layout ----

int AlturaTableroBases(bool RecargoEquivalencia) { return RecargoEquivalencia ? 122 : 78; }

int AlturaVentanaFactura(bool RecargoEquivalencia, bool TableroAnalitica, int NumRelacionSubcuentas,
                         int NumRelacionPagos) {
  return kAlturaBase + AlturaTableroBases(RecargoEquivalencia) + (TableroAnalitica ? kAlturaPanel : 0) +
         (kAlturaLinea * NumRelacionSubcuentas + kAlturaPanel) + (kAlturaLinea * NumRelacionPagos + kAlturaPanel);
}

TDisposicionCabecera DisposicionCabecera(bool ProrrataVisible, bool JustificanteVisible) {
  if (ProrrataVisible) return {JustificanteVisible ? 239 : 352, 412, 527};
  return {JustificanteVisible ? 344 : 458, 518, 632};
}

int PaginaCuaderno(int Pagina, int PaginaAnterior, const QList<bool>& Disponibles) {
  const int paginas = static_cast<int>(Disponibles.size());
  int p = Pagina;
  int anterior = PaginaAnterior;
  // Every step moves one page, so twice the pages bounds the walk.
  for (int paso = 0; paso <= 2 * paginas + 1; ++paso) {
    if (p <= 0) return 0;
    if (p >= paginas) {
      anterior = p;
      p = paginas - 1;
      continue;
    }
    if (Disponibles.at(p)) return p;
    const int previa = anterior;
    anterior = p;
    p = p < previa ? p - 1 : p + 1;
  }
  return 0;
}

// ---- Series settings ----

QString SerieGeneralFacturas(int TipodeFactura) {
  return TipodeFactura == kFacturaRecibida ? QStringLiteral("TR") : QStringLiteral("TE");
}

int Tipo303Serie(int CLA303, int TipodeFactura) {
  const bool recibida = TipodeFactura == kFacturaRecibida;
  switch (CLA303) {
    case 0:
    case 1:
      return 1;
    case 10:
      return recibida ? 11 : 10;
    case 11:
      return recibida ? 12 : 9;
    default:
      return CLA303;
  }
}

int Tipo340Serie(int CLAVE) { return CLAVE == 0 ? 1 : CLAVE; }

TCadenaFiltro FiltroSerieDefecto(int TipodeFactura) {
  return TCadenaFiltro{Igual(QStringLiteral("TIP"), TipodeFactura), Igual(QStringLiteral("DEF"), QStringLiteral("*")),
                       Distinto(QStringLiteral("SER"), SerieGeneralFacturas(TipodeFactura))};
}

QString SerieporDefectoFacturas(int TipodeFactura) {
  TConsultaAbierta q(AbrirConsulta(67, QStringLiteral("COD,SER"), QStringLiteral("COD,SER"), 0,
                                   FiltroSerieDefecto(TipodeFactura)));
  if (!q || q->Eof()) return QString();
  return q->FieldByName(QStringLiteral("SER"))->AsString().trimmed();
}

TDatosSerieFactura LeerDatosSerie(const QString& Serie, int TipodeFactura, int Fecha) {
  TDatosSerieFactura d;
  if (!LocalizarRegistro2Claves(67, 1, Serie.trimmed()) &&
      !LocalizarRegistro2Claves(67, 1, SerieGeneralFacturas(TipodeFactura)))
    return d;
  d.Encontrada = true;
  d.VencimientoFijo1 = Entero(67, "VEN1");
  d.VencimientoFijo2 = Entero(67, "VEN2");
  d.TablaIVAporDefecto = Entero(67, "TIVA");
  d.CuentaGeneral = CuentaNoNula(Texto(67, "CTA"));
  d.SerieCaja = Texto(67, "SERDIR");
  d.TipoConceptoPartida = Entero(67, "CONCP");
  d.TipoConceptoContrapartida = Entero(67, "CONGI");
  const QString partida = Texto(67, "NCONCP");
  const QString contrapartida = Texto(67, "NCONGI");
  d.Tipo303 = Tipo303Serie(Entero(67, "CLA303"), TipodeFactura);
  d.Tipo340 = Tipo340Serie(Entero(67, "CLAVE"));
  d.PagoDirectoenSerie = Marcado(Texto(67, "CPDEF"));
  d.SubcuentaPagoSerie = Texto(67, "SUBCP");
  d.Suplidos = Marcado(Texto(67, "SUP"));
  d.TipoConceptoCobroSerie = Entero(67, "CONPAG");
  const QString cobro = Texto(67, "NCONP");
  // File 19 and the VAT tables are read once the series' row is read out:
  // each locate moves file 19's current record only.
  d.IvaporDefecto = BuscarTipoIVA(d.TablaIVAporDefecto, Fecha);
  d.ConceptoPartida = ConceptoFijo(d.TipoConceptoPartida, partida);
  d.ConceptoContrapartida = ConceptoFijo(d.TipoConceptoContrapartida, contrapartida);
  d.ConceptoCobroSerie = ConceptoFijo(d.TipoConceptoCobroSerie, cobro);
  return d;
}

// ---- Numbering ----

TCadenaFiltro FiltroSiguienteNumero(const QString& Ejercicio, int TipoFacturas) {
  return TCadenaFiltro{Igual(QStringLiteral("EJE"), Ejercicio.trimmed()), Igual(QStringLiteral("ASITIP"), TipoFacturas)};
}

int SiguienteNumeroFactura(const QString& Ejercicio, int TipoFacturas) {
  TConsultaAbierta q(AbrirConsulta(6, QStringLiteral("VAC1"), QStringLiteral("VAC1"), 1,
                                   FiltroSiguienteNumero(Ejercicio, TipoFacturas)));
  if (!q || q->Eof()) return 1;
  return static_cast<int>(q->FieldByName(QStringLiteral("VAC1"))->AsInteger()) + 1;
}

// ---- Pro-rata ----

TEstadoProrrata EstadoProrrata(int TipoCalculoProrrata, double Prorrata) {
  if (TipoCalculoProrrata == 2) return {2, Prorrata};
  if (TipoCalculoProrrata != 0) return {1, 0.0};
  return {};
}

double ImporteLineaProrrata(const QString& Ejercicio, const QString& Serie, int Documento, const QString& Cuenta) {
  if (Cuenta.trimmed().isEmpty()) return 0.0;
  TConsultaAbierta q(AbrirConsulta(59, QStringLiteral("LIN"), QStringLiteral("IMP,LIN"), 0,
                                   TCadenaFiltro{Igual(QStringLiteral("EJE"), Ejercicio.trimmed()),
                                                 Igual(QStringLiteral("SER"), Serie.trimmed()),
                                                 Igual(QStringLiteral("DOC"), Documento),
                                                 Igual(QStringLiteral("CTA"), Cuenta.trimmed())}));
  if (!q || q->Eof()) return 0.0;
  return q->FieldByName(QStringLiteral("IMP"))->AsFloat();
}

// ---- Other data ----

bool TieneOtrosDatos(const TOtrosDatosFactura& d, int TipodeFactura) {
  const auto vacio = [](const QString& t) { return t.trimmed().isEmpty(); };
  bool ninguno = !Marcado(d.NoIncluir340) && !Marcado(d.CriterioCaja) && !Marcado(d.Intracomunitarias340) &&
                 vacio(d.OtrasFacturas340) && d.Plazo340 == 0 && vacio(d.Descripcion340) && vacio(d.Primera340) &&
                 vacio(d.Ultima340) && d.Clave340 <= 1 && d.Factura340 == 0 && !Marcado(d.NoIncluir347) &&
                 d.IVADeducible == 0.0;
  if (TipodeFactura == kFacturaRecibida)
    ninguno = ninguno && !Marcado(d.BienInversion340) && d.Prorrata340 == 0.0 && d.Fecha340 == 0 &&
              vacio(d.Identificacion340) && vacio(d.Bien340);
  else
    ninguno = ninguno && !Marcado(d.Inmuebles347);
  return !ninguno;
}
