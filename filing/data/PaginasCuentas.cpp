#include "filing/data/PaginasCuentas.h"

#include <cmath>

#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/ColumnasConsulta.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

namespace {

const QString kX = QStringLiteral("X");

void Poner(TTextosPagina& t, const QString& Nombre, const QString& Texto, TModoTexto Modo = TModoTexto::Nombre) {
  t << TTextoPagina{Modo, Nombre, Texto};
}
void Prefijo(TTextosPagina& t, const QString& Nombre, const QString& Texto) {
  Poner(t, Nombre, Texto, TModoTexto::Prefijo);
}

QString Importe(double v) { return ImporteATexto(true, v); }
bool Cero(double v) { return std::llround(v * 100) == 0; }
QString Dos(int n) { return EnteroATexto(n, 2); }
QString Ano(int n) { return QString::number(n); }
QString Postal(int n) { return n != 0 ? EnteroATexto(n, 5) : QString(); }
// The staff figures: general decimal text with the program's separator.
QString Cifra(double v) { return TextoGeneral(v, 15); }

// The lines of one statement page: box n (AC), 1000 + n (AN, only with the
// previous year), 2000 + n (NO), the first box of the page's family Base
// (0 for the assets and the profit and loss, 3000 for the equity and
// liabilities), n within the page's ranges.
void Lineas(TTextosPagina& t, const QList<TFilaPagina>& Filas, const QString& Raiz, int Base,
            const QList<QPair<int, int>>& Rangos, bool Comparativo) {
  const auto dentro = [&](int n) {
    for (const auto& r : Rangos)
      if (n >= r.first && n <= r.second) return true;
    return false;
  };
  for (const TFilaPagina& f : Filas) {
    if (Cero(f.Importe) && f.Texto.trimmed().isEmpty()) continue;
    const int c = f.Casilla - Base;
    QString sufijo;
    int n = 0;
    QString texto;
    if (Base == 0) {
      if (c >= 1 && c <= 999) sufijo = QStringLiteral("AC"), n = c, texto = Importe(f.Importe);
      else if (c >= 1001 && c <= 1999 && Comparativo) sufijo = QStringLiteral("AN"), n = c - 1000, texto = Importe(f.Importe);
      else if (c >= 2001 && c <= 2999) sufijo = QStringLiteral("NO"), n = c - 2000, texto = f.Texto;
    } else {
      // Boxes 3001 to 3999 current, 4001 to 5000 previous, over 5000 notes.
      if (c >= 1 && c <= 999) sufijo = QStringLiteral("AC"), n = c, texto = Importe(f.Importe);
      else if (c >= 1001 && c <= 2000 && Comparativo) sufijo = QStringLiteral("AN"), n = c - 1000, texto = Importe(f.Importe);
      else if (c > 2000) sufijo = QStringLiteral("NO"), n = c - 2000, texto = f.Texto;
    }
    if (sufijo.isEmpty() || !dentro(n)) continue;
    Poner(t, QStringLiteral("Eti") + Raiz + Dos(n) + sufijo, texto);
  }
}

void Anos(TTextosPagina& t, int AnoInicio, bool Comparativo) {
  Prefijo(t, QStringLiteral("EtiAno1"), Ano(AnoInicio));
  if (Comparativo) Prefijo(t, QStringLiteral("EtiAno2"), Ano(AnoInicio - 1));
}

// The first line of a text at most Ancho wide, broken at its last blank
// (the blank dropped), and the rest.
QPair<QString, QString> PrimeraLinea(const QString& Texto, int Ancho) {
  const QString primera = DividirTexto(Texto, Ancho, 1).value(0);
  if (Texto.size() <= Ancho) return {primera, QString()};
  const bool blanco = Texto.left(Ancho + 1).lastIndexOf(QLatin1Char(' ')) >= 0;
  return {primera, Texto.mid(primera.size() + (blanco ? 1 : 0))};
}

using columnas::Texto;
using columnas::Real;

}  // namespace

QString TextoDePagina(const TTextosPagina& Textos, const QString& Nombre) {
  QString r;
  for (const TTextoPagina& t : Textos)
    if (t.Nombre == Nombre) r = t.Texto;
  return r;
}

bool TieneTexto(const TTextosPagina& Textos, const QString& Nombre) {
  for (const TTextoPagina& t : Textos)
    if (t.Nombre == Nombre) return true;
  return false;
}

TCadenaFiltro FiltroFilasPagina(const QString& Periodo, int Documento) {
  return TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo.trimmed()), Igual(QStringLiteral("DOC"), Documento)};
}

TCadenaFiltro FiltroPersonasCuentas() { return TCadenaFiltro{Igual(QStringLiteral("COD"), 1)}; }

TCadenaFiltro FiltroCierrePaginas(const QString& Periodo) {
  return TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo.trimmed())};
}

QList<TFilaPagina> LeerFilasPagina(const QString& Periodo, int Documento) {
  QList<TFilaPagina> r;
  const TConsultaAbierta c(AbrirConsulta(410, QStringLiteral("EJE,DOC,CAS"), QStringLiteral("CAS,IMP,TEX"), 0,
                                         FiltroFilasPagina(Periodo, Documento)));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r << TFilaPagina{static_cast<int>(c->FieldByName(QStringLiteral("CAS"))->AsInteger()), Real(c.get(), "IMP"),
                     c->FieldByName(QStringLiteral("TEX"))->AsString()};
  return r;
}

// ---- Statements ----

TTextosPagina TextosBalanceCuentas(const QList<TFilaPagina>& Filas, bool Pyme, int Pagina, int AnoInicio,
                                   bool Comparativo) {
  TTextosPagina t;
  Anos(t, AnoInicio, Comparativo);
  QList<TFilaPagina> activo, pasivo;
  for (const TFilaPagina& f : Filas) (f.Casilla < 3000 ? activo : pasivo) << f;
  if (Pagina == 1) {
    Poner(t, QStringLiteral("EtiEuros"), kX);
    Lineas(t, activo, QStringLiteral("CA"), 0, {{1, Pyme ? 21 : 22}}, Comparativo);
  } else {
    QList<TFilaPagina> encima;
    for (const TFilaPagina& f : pasivo)
      if (f.Casilla > 3000) encima << f;
    QList<QPair<int, int>> rangos;
    if (Pyme) rangos = Pagina == 2 ? QList<QPair<int, int>>{{1, 22}, {35, 37}} : QList<QPair<int, int>>{{23, 34}, {38, 40}};
    else rangos = Pagina == 2 ? QList<QPair<int, int>>{{1, 24}, {38, 39}} : QList<QPair<int, int>>{{25, 37}, {40, 42}};
    Lineas(t, encima, QStringLiteral("CP"), 3000, rangos, Comparativo);
  }
  return t;
}

TTextosPagina TextosPerdidasCuentas(const QList<TFilaPagina>& Filas, bool Pyme, int AnoInicio, bool Comparativo) {
  TTextosPagina t;
  Anos(t, AnoInicio, Comparativo);
  Lineas(t, Filas, QStringLiteral("C"), 0, {{1, Pyme ? 28 : 29}}, Comparativo);
  return t;
}

int PaginasPatrimonio(bool Pyme) { return Pyme ? 5 : 6; }

QPair<int, int> ColumnasPatrimonio(bool Pyme, int Pagina) {
  static const QList<QPair<int, int>> pyme{{1, 3}, {4, 6}, {7, 9}, {11, 13}, {1, 13}};
  static const QList<QPair<int, int>> abreviado{{1, 3}, {4, 6}, {7, 9}, {10, 12}, {13, 13}, {1, 13}};
  const auto& l = Pyme ? pyme : abreviado;
  return Pagina >= 1 && Pagina <= l.size() ? l[Pagina - 1] : QPair<int, int>{0, 0};
}

TTextosPagina TextosPatrimonioCuentas(const QList<TFilaPagina>& Filas, bool Pyme, int Pagina, int AnoInicio) {
  TTextosPagina t;
  for (int k = 1; k <= 9; ++k)
    Prefijo(t, QStringLiteral("EtiAno") + QString::number(k), Ano(k <= 3 ? AnoInicio - 2 : k <= 7 ? AnoInicio - 1 : AnoInicio));
  const QPair<int, int> columnas = ColumnasPatrimonio(Pyme, Pagina);
  for (const TFilaPagina& f : Filas) {
    if (Cero(f.Importe) || f.Casilla <= 0 || f.Casilla > 999999) continue;
    const int columna = f.Casilla % 100;
    if (columna < columnas.first || columna > columnas.second) continue;
    Poner(t, QStringLiteral("Eti") + Dos(Pagina) + EnteroATexto(f.Casilla, 6), Importe(f.Importe), TModoTexto::Libre);
  }
  return t;
}

TTextosPagina TextosPatrimonioACuentas(const QList<TFilaPagina>& Filas, int AnoInicio, bool Comparativo) {
  TTextosPagina t;
  Anos(t, AnoInicio, Comparativo);
  for (const TFilaPagina& f : Filas) {
    if (Cero(f.Importe) && f.Texto.trimmed().isEmpty()) continue;
    const int c = f.Casilla;
    if (c >= 1 && c <= 99999) Poner(t, QStringLiteral("Eti01") + EnteroATexto(c, 5) + QStringLiteral("02"), Importe(f.Importe));
    else if (c > 100000 && c <= 199999 && Comparativo)
      Poner(t, QStringLiteral("Eti01") + EnteroATexto(c - 100000, 5) + QStringLiteral("03"), Importe(f.Importe));
    else if (c > 200000 && c <= 299999)
      Poner(t, QStringLiteral("Eti01") + EnteroATexto(c - 200000, 5) + QStringLiteral("01"), f.Texto);
  }
  return t;
}

// ---- Identity pages ----

QList<TPersonaCuentas> LeerPersonasCuentas() {
  QList<TPersonaCuentas> r;
  const TConsultaAbierta c(AbrirConsulta(
      33, QStringLiteral("COD,NUM"),
      QStringLiteral("NOMCOM,NIF,TIPVIA,NOMVIA,NUMVIA,ESCVIA,PISVIA,PUEVIA,POS,POB,PRO,TEL,FAX,EMAIL,ADM,PRESEN"), 0,
      FiltroPersonasCuentas()));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    TPersonaCuentas p;
    TClientDataSet* d = c.get();
    p.Nombre = Texto(d, "NOMCOM");
    p.NIF = Texto(d, "NIF");
    p.TipoVia = Texto(d, "TIPVIA");
    p.NombreVia = Texto(d, "NOMVIA");
    p.NumeroVia = Texto(d, "NUMVIA");
    p.Escalera = Texto(d, "ESCVIA");
    p.Piso = Texto(d, "PISVIA");
    p.Puerta = Texto(d, "PUEVIA");
    p.Postal = static_cast<int>(d->FieldByName(QStringLiteral("POS"))->AsInteger());
    p.Poblacion = Texto(d, "POB");
    p.Provincia = Texto(d, "PRO");
    p.Telefono = Texto(d, "TEL");
    p.Fax = Texto(d, "FAX");
    p.EMail = Texto(d, "EMAIL");
    p.Administrador = Texto(d, "ADM") == QLatin1String("*");
    p.Presentante = Texto(d, "PRESEN") == QLatin1String("*");
    r << p;
  }
  return r;
}

QString DomicilioPersona(const TPersonaCuentas& P) {
  QString r = P.TipoVia + QLatin1Char(' ') + P.NombreVia;
  for (const QString& parte : {P.NumeroVia, P.Escalera, P.Piso, P.Puerta})
    if (!parte.trimmed().isEmpty()) r += QStringLiteral(", ") + parte.trimmed();
  return r;
}

std::optional<TCierrePaginas> LeerCierrePaginas(const QString& Periodo, int Fichero) {
  if (Periodo.trimmed().isEmpty()) return std::nullopt;
  const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("EJE"),
                                         QStringLiteral("FIJ,NOFIJ,MEDDIS,FIJH,FIJM,NOFIJH,NOFIJM,PAG,MICRO,OBS"), 0,
                                         FiltroCierrePaginas(Periodo)));
  if (!c || c->IsEmpty() || c->RecordCount() == 0) return std::nullopt;
  c->First();
  TClientDataSet* d = c.get();
  TCierrePaginas r;
  r.Fijo = Real(d, "FIJ");
  r.NoFijo = Real(d, "NOFIJ");
  r.Discapacidad = Real(d, "MEDDIS");
  r.HombresFijo = Real(d, "FIJH");
  r.MujeresFijo = Real(d, "FIJM");
  r.HombresNoFijo = Real(d, "NOFIJH");
  r.MujeresNoFijo = Real(d, "NOFIJM");
  r.Paginas = static_cast<int>(d->FieldByName(QStringLiteral("PAG"))->AsInteger());
  r.Micro = Texto(d, "MICRO") == QLatin1String("*");
  r.Observaciones = d->FieldByName(QStringLiteral("OBS"))->AsString();
  return r;
}

std::optional<TCierrePaginas> LeerCierreAnteriorPaginas(const QString& PeriodoAnterior, const QString& BDAnterior) {
  if (PeriodoAnterior.trimmed().isEmpty()) return std::nullopt;
  if (BDAnterior.trimmed().isEmpty()) return LeerCierrePaginas(PeriodoAnterior);
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return std::nullopt;
  // The other accounting database is reached only through the scoped
  // helper, which checks its code and closes what it opened.
  TEmpresaAdjunta otra(*a, BDAnterior.trimmed(), {414});
  if (!otra.Abierta()) return std::nullopt;
  return LeerCierrePaginas(PeriodoAnterior, otra.Fichero(414));
}

TDatosIdentidad DatosIdentidad(const TEmisionCuentas& E) {
  TDatosIdentidad d;
  d.Pyme = E.Pyme();
  d.AnoInicio = E.AnoInicio, d.MesInicio = E.MesInicio, d.DiaInicio = E.DiaInicio;
  d.AnoFin = E.AnoFin, d.MesFin = E.MesFin, d.DiaFin = E.DiaFin;
  d.Comparativo = E.Comparativo;
  d.ConPeriodoAnterior = !E.PeriodoAnterior.trimmed().isEmpty();
  d.AnoInicioAnt = E.AnoInicioAnt, d.MesInicioAnt = E.MesInicioAnt, d.DiaInicioAnt = E.DiaInicioAnt;
  d.AnoFinAnt = E.AnoFinAnt, d.MesFinAnt = E.MesFinAnt, d.DiaFinAnt = E.DiaFinAnt;
  d.TotalPaginas = E.TotalPaginas;
  return d;
}

TTextosPagina TextosSolicitudCuentas(const TParametrosActual& P, const TDatosIdentidad& D,
                                     const QList<TPersonaCuentas>& Personas) {
  TTextosPagina t;
  Poner(t, QStringLiteral("EtiRegistro"), P.NombreRegistro);
  Poner(t, QStringLiteral("EtiEmpresa"), P.Nombre);
  Poner(t, QStringLiteral("EtiNIF"), P.CIF);
  if (P.Tomo != 0) Poner(t, QStringLiteral("EtiTomo"), QString::number(P.Tomo));
  if (P.Folio != 0) Poner(t, QStringLiteral("EtiFolio"), QString::number(P.Folio));
  Poner(t, QStringLiteral("EtiHoja"), P.Hoja);
  Poner(t, QStringLiteral("EtiEjercicio"), Ano(D.AnoInicio));
  Poner(t, QStringLiteral("EtiFechaCierre"), FechaATexto(D.AnoFin * 10000.0 + D.MesFin * 100 + D.DiaFin));
  const QStringList marcas =
      D.Pyme ? QStringList{"EtiBalancePyme", "EtiPyGPyme", "EtiMemoriaPyme", "EtiPatrimonioPyme"}
             : QStringList{"EtiBalanceAbreviado", "EtiPyGAbreviado", "EtiMemoriaAbreviado", "EtiPatrimonioAbreviado"};
  for (const QString& m : marcas + QStringList{"EtiHojaIdentificativa", "EtiMedioambiental", "EtiAutocartera",
                                                "EtiCertificacion"})
    Poner(t, m, kX);
  for (const TPersonaCuentas& p : Personas) {
    if (!p.Presentante) continue;
    Poner(t, QStringLiteral("EtiNombre"), p.Nombre);
    Poner(t, QStringLiteral("EtiDNI"), p.NIF);
    Poner(t, QStringLiteral("EtiDomicilio"), DomicilioPersona(p));
    if (p.Postal != 0) Poner(t, QStringLiteral("EtiPostal"), Postal(p.Postal));
    Poner(t, QStringLiteral("EtiCiudad"), p.Poblacion);
    Prefijo(t, QStringLiteral("EtiProvincia"), p.Provincia);
    Prefijo(t, QStringLiteral("EtiTelefono"), p.Telefono);
    Poner(t, QStringLiteral("EtiFax"), p.Fax);
    Poner(t, QStringLiteral("EtiCorreoElectronico"), p.EMail);
    break;
  }
  return t;
}

QString OtrasTipoEmpresa(int TipoEmpresa) {
  switch (TipoEmpresa) {
    case 3: return QStringLiteral("Sociedad cooperativa");
    case 5: return QStringLiteral("Comunidad de bienes");
    case 6: return QStringLiteral("Unión Temporal de Empresas");
    case 7: return QStringLiteral("Sin fines de lucro");
    case 8: return QStringLiteral("Comunidad de propietarios");
    default: return QString();
  }
}

TTextosPagina TextosPortadaCuentas(const TParametrosActual& P, const TDatosIdentidad& D, bool Desde2010,
                                   const std::optional<TCierrePaginas>& Cierre,
                                   const std::optional<TCierrePaginas>& Anterior) {
  TTextosPagina t;
  if (P.TipoEmpresa == 1) Poner(t, QStringLiteral("EtiSL"), kX);
  else if (P.TipoEmpresa == 2) Poner(t, QStringLiteral("EtiSA"), kX);
  else if (!OtrasTipoEmpresa(P.TipoEmpresa).isEmpty()) Poner(t, QStringLiteral("EtiOtras"), OtrasTipoEmpresa(P.TipoEmpresa));
  Prefijo(t, QStringLiteral("EtiNIF"), P.CIF);
  Prefijo(t, QStringLiteral("EtiNombre"), P.Nombre);
  Prefijo(t, QStringLiteral("EtiDireccion"), P.Direccion);
  Prefijo(t, QStringLiteral("EtiPoblacion"), P.Poblacion);
  Prefijo(t, QStringLiteral("EtiProvincia"), P.Provincia);
  Prefijo(t, QStringLiteral("EtiTelefono"), P.Telefono);
  if (P.CodigoPostal != 0) Prefijo(t, QStringLiteral("EtiPostal"), Postal(P.CodigoPostal));
  Poner(t, QStringLiteral("EtiActividad"), P.NombreActividad);
  Poner(t, QStringLiteral("EtiCNAE"), P.CNAEActividad);
  const int anos = Desde2010 ? 3 : 2;
  for (int k = 1; k <= anos; ++k) Poner(t, QStringLiteral("EtiAno") + QString::number(k), Ano(D.AnoInicio));
  if (D.Comparativo)
    for (int k = 1; k <= anos; ++k) Poner(t, QStringLiteral("EtiAnoAnt") + QString::number(k), Ano(D.AnoInicio - 1));
  // A period's first and last day, on the labels ending in S.
  const auto fechas = [&t](const QString& S, int AnoIni, int MesIni, int DiaIni, int AnoFin, int MesFin, int DiaFin) {
    Poner(t, QStringLiteral("EtiAnoIni") + S, Ano(AnoIni));
    Poner(t, QStringLiteral("EtiMesIni") + S, Dos(MesIni));
    Poner(t, QStringLiteral("EtiDiaIni") + S, Dos(DiaIni));
    Poner(t, QStringLiteral("EtiAnoFin") + S, Ano(AnoFin));
    Poner(t, QStringLiteral("EtiMesFin") + S, Dos(MesFin));
    Poner(t, QStringLiteral("EtiDiaFin") + S, Dos(DiaFin));
  };
  fechas(QString(), D.AnoInicio, D.MesInicio, D.DiaInicio, D.AnoFin, D.MesFin, D.DiaFin);
  if (Cierre) {
    Poner(t, QStringLiteral("EtiFijoEje"), Cifra(Cierre->Fijo));
    Poner(t, QStringLiteral("EtiNoFijoEje"), Cifra(Cierre->NoFijo));
    const QPair<QString, QString> causa = PrimeraLinea(Cierre->Observaciones.trimmed(), 25);
    Poner(t, QStringLiteral("EtiCausa1"), causa.first);
    Poner(t, QStringLiteral("EtiCausa2"), causa.second);
    Poner(t, QStringLiteral("EtiPaginas"), QString::number(Cierre->Paginas != 0 ? Cierre->Paginas : D.TotalPaginas));
    if (D.Pyme && Cierre->Micro) Poner(t, QStringLiteral("EtiMicro"), kX);
  }
  const bool anterior = D.Comparativo && D.ConPeriodoAnterior;
  if (anterior) {
    fechas(QStringLiteral("1"), D.AnoInicioAnt, D.MesInicioAnt, D.DiaInicioAnt, D.AnoFinAnt, D.MesFinAnt,
           D.DiaFinAnt);
    if (Anterior) {
      Poner(t, QStringLiteral("EtiFijoEjeAnt"), Cifra(Anterior->Fijo));
      Poner(t, QStringLiteral("EtiNoFijoEjeAnt"), Cifra(Anterior->NoFijo));
    }
  }
  if (!D.Pyme) Poner(t, QStringLiteral("EtiEuros"), kX);
  if (Desde2010) {
    Poner(t, QStringLiteral("EtiMail"), P.EMail, TModoTexto::Libre);
    const auto personal = [&](const TCierrePaginas& c, const QString& s) {
      Poner(t, QStringLiteral("EtiDis") + s, Cifra(c.Discapacidad));
      Poner(t, QStringLiteral("EtiHFijo") + s, Cifra(c.HombresFijo));
      Poner(t, QStringLiteral("EtiHNoFijo") + s, Cifra(c.HombresNoFijo));
      Poner(t, QStringLiteral("EtiMFijo") + s, Cifra(c.MujeresFijo));
      Poner(t, QStringLiteral("EtiMNoFijo") + s, Cifra(c.MujeresNoFijo));
    };
    if (Cierre) personal(*Cierre, QString());
    if (anterior && Anterior) personal(*Anterior, QStringLiteral("Ant"));
  }
  return t;
}

TTextosPagina TextosMedioambientalCuentas(const TParametrosActual& P, int AnoInicio, bool ConImportes,
                                          const QList<TPersonaCuentas>& Personas) {
  TTextosPagina t;
  Poner(t, QStringLiteral("EtiNombre"), P.Nombre);
  Poner(t, QStringLiteral("EtiNif"), P.CIF);
  Poner(t, QStringLiteral("EtiDireccion"), P.Direccion);
  Poner(t, QStringLiteral("EtiPoblacion"), P.Poblacion);
  Poner(t, QStringLiteral("EtiProvincia"), P.Provincia);
  Poner(t, QStringLiteral("EtiEjercicio"), Ano(AnoInicio));
  Poner(t, ConImportes ? QStringLiteral("EtiSi") : QStringLiteral("EtiNo"), kX);
  QStringList administradores;
  for (const TPersonaCuentas& p : Personas)
    if (p.Administrador) administradores << p.Nombre;
  for (int k = 0; k < administradores.size(); ++k)
    Poner(t, QStringLiteral("EtiAdministrador") + QString::number(std::min(k + 1, 6)), administradores[k]);
  return t;
}

TTextosPagina TextosAutocarteraCuentas(const TParametrosActual& P, int AnoInicio) {
  TTextosPagina t;
  Poner(t, QStringLiteral("EtiSociedad"), P.Nombre);
  Poner(t, QStringLiteral("EtiNif"), P.CIF);
  Poner(t, QStringLiteral("EtiDomicilio"), P.Direccion);
  Poner(t, QStringLiteral("EtiMunicipio"), P.Poblacion);
  Poner(t, QStringLiteral("EtiProvincia"), P.Provincia);
  Poner(t, QStringLiteral("EtiEjercicio"), Ano(AnoInicio));
  Poner(t, QStringLiteral("EtiNO"), kX);
  return t;
}

// ---- Page steps ----

QStringList ImagenesPaginas(const QString& Raiz, int Paginas) {
  QStringList r;
  for (int n = 1; n <= Paginas; ++n) r << Raiz + QString::number(n) + QStringLiteral(".JPG");
  return r;
}

namespace {

QString LineaPaso(const QString& Paso) {
  if (Paso == QLatin1String("GenerarSolicitud")) return QStringLiteral("Generando Solicitud Presentación de Cuentas Anuales");
  if (Paso.startsWith(QLatin1String("GenerarPortada"))) return QStringLiteral("Generando portada de cuentas anuales");
  if (Paso == QLatin1String("GenerarMedioambiental"))
    return QStringLiteral("Generando Declaración Medioambiental de Cuentas Anuales");
  if (Paso == QLatin1String("GenerarAutocartera")) return QStringLiteral("Generando Modelo Autocartera");
  if (Paso.startsWith(QLatin1String("GenerarBalance"))) return QStringLiteral("Generando balance de situación");
  if (Paso.startsWith(QLatin1String("GenerarPyG"))) return QStringLiteral("Generando pérdidas y ganancias");
  return QStringLiteral("Generando documento de cambios en el patrimonio neto");
}

const QStringList& NombresPasos() {
  static const QStringList n{"GenerarSolicitud",          "GenerarPortadaPyme",         "GenerarPortadaAbreviado",
                             "GenerarPortada",            "GenerarMedioambiental",      "GenerarAutocartera",
                             "GenerarBalancePyme",        "GenerarBalanceAbreviado",    "GenerarPyGPyme",
                             "GenerarPyGAbreviado",       "GenerarPatrimonioPyme",      "GenerarPatrimonioPymeN",
                             "GenerarPatrimonio01Abreviado", "GenerarPatrimonio02Abreviado",
                             "GenerarPatrimonio02AbreviadoN"};
  return n;
}

bool EjecutarPasoPaginas(const QString& Paso, TEmisionCuentas& E) {
  const TInformePaso i = InformePasoCuentas(Paso, E);
  if (IniciarPasoCuentas(LineaPaso(Paso))) return true;
  const QList<TTextosPagina> textos = TextosPasoCuentas(Paso, E);
  ElegirFamiliaFondoRave(QString());
  QStringList paginas;
  for (int n = 1; n <= i.Imagenes.size(); ++n) {
    PrepararPaginaCuentas(E, i.Informe, n, i.Imagenes[n - 1], i.Numeradas, i.Empresa);
    for (const TTextoPagina& t : textos.value(n - 1)) {
      const int operacion = t.Modo == TModoTexto::Nombre ? 1 : t.Modo == TModoTexto::Prefijo ? 7 : 16;
      ProcesarInformeRave(operacion, t.Nombre, t.Texto);
    }
    paginas << QStringLiteral("Pagina") + QString::number(n);
  }
  return ImprimirPaginasCuentas(E, i.Informe, paginas, i.Fichero);
}

}  // namespace

TInformePaso InformePasoCuentas(const QString& Paso, const TEmisionCuentas& E) {
  TInformePaso i;
  const auto uno = [&](const char* Informe, const char* Imagen, const char* Fichero, bool Numerada, bool Empresa) {
    i.Informe = QString::fromLatin1(Informe);
    i.Imagenes = {QString::fromLatin1(Imagen)};
    i.Fichero = QString::fromLatin1(Fichero);
    i.Numeradas = Numerada;
    i.Empresa = Empresa;
  };
  const auto varias = [&](const char* Informe, const char* Raiz, int Paginas, const char* Fichero) {
    i.Informe = QString::fromLatin1(Informe);
    i.Imagenes = ImagenesPaginas(QString::fromLatin1(Raiz), Paginas);
    i.Fichero = QString::fromLatin1(Fichero);
  };
  if (Paso == QLatin1String("GenerarSolicitud")) uno("Solicitud", "Solicitud.JPG", "LIBROC05", false, false);
  else if (Paso == QLatin1String("GenerarPortadaPyme")) uno("Portada", "PortadaPyme.JPG", "LIBROC10", false, false);
  else if (Paso == QLatin1String("GenerarPortadaAbreviado")) uno("Portada", "PortadaAbr.JPG", "LIBROC10", false, false);
  else if (Paso == QLatin1String("GenerarPortada")) uno("Portada", "Portada.JPG", "LIBROC10", false, false);
  else if (Paso == QLatin1String("GenerarMedioambiental"))
    uno("Medioambiental", "Medioambiental.JPG", "LIBROC12", true, false);
  else if (Paso == QLatin1String("GenerarAutocartera")) {
    if (E.AnoInicio >= 2010) uno("Autocartera", "Autocartera.JPG", "LIBROC15", true, false);
    else uno("Memoria8", "Memoria8.JPG", "LIBROC15", true, false);
  } else if (Paso == QLatin1String("GenerarBalancePyme")) varias("Balance", "BalancePyme", 3, "LIBROC20");
  else if (Paso == QLatin1String("GenerarBalanceAbreviado")) varias("Balance", "BalanceAbr", 3, "LIBROC20");
  else if (Paso == QLatin1String("GenerarPyGPyme")) uno("PyG", "PyGPyme.JPG", "LIBROC30", true, true);
  else if (Paso == QLatin1String("GenerarPyGAbreviado")) uno("PyG", "PyGAbr.JPG", "LIBROC30", true, true);
  else if (Paso == QLatin1String("GenerarPatrimonioPyme")) varias("PatNet", "PatNetPyme", 5, "LIBROC40");
  else if (Paso == QLatin1String("GenerarPatrimonioPymeN")) varias("PatNetN", "PatNetPymeN", 5, "LIBROC40");
  else if (Paso == QLatin1String("GenerarPatrimonio01Abreviado"))
    uno("PatNet01", "PatNet01Abr.JPG", "LIBROC40", true, true);
  else if (Paso == QLatin1String("GenerarPatrimonio02Abreviado")) varias("PatNet02", "PatNet02Abr", 6, "LIBROC50");
  else if (Paso == QLatin1String("GenerarPatrimonio02AbreviadoN")) varias("PatNetN02", "PatNet02AbrN", 6, "LIBROC50");
  return i;
}

QList<TTextosPagina> TextosPasoCuentas(const QString& Paso, const TEmisionCuentas& E) {
  const TParametrosActual& p = ParametrosActual();
  const TDatosIdentidad d = DatosIdentidad(E);
  if (Paso == QLatin1String("GenerarSolicitud")) return {TextosSolicitudCuentas(p, d, LeerPersonasCuentas())};
  if (Paso == QLatin1String("GenerarPortadaPyme") || Paso == QLatin1String("GenerarPortadaAbreviado"))
    return {TextosPortadaCuentas(p, d, false, LeerCierrePaginas(E.Periodo), std::nullopt)};
  if (Paso == QLatin1String("GenerarPortada")) {
    std::optional<TCierrePaginas> anterior;
    if (E.Comparativo && !E.PeriodoAnterior.trimmed().isEmpty())
      anterior = LeerCierreAnteriorPaginas(E.PeriodoAnterior, E.BDAnterior);
    return {TextosPortadaCuentas(p, d, true, LeerCierrePaginas(E.Periodo), anterior)};
  }
  if (Paso == QLatin1String("GenerarMedioambiental"))
    return {TextosMedioambientalCuentas(p, E.AnoInicio, DocumentoGrabado(E.Periodo, 24, true), LeerPersonasCuentas())};
  if (Paso == QLatin1String("GenerarAutocartera")) return {TextosAutocarteraCuentas(p, E.AnoInicio)};
  if (Paso.startsWith(QLatin1String("GenerarBalance"))) {
    const bool pyme = Paso == QLatin1String("GenerarBalancePyme");
    const QList<TFilaPagina> filas = LeerFilasPagina(E.Periodo, pyme ? 5 : 7);
    QList<TTextosPagina> r;
    for (int n = 1; n <= 3; ++n) r << TextosBalanceCuentas(filas, pyme, n, E.AnoInicio, E.Comparativo);
    return r;
  }
  if (Paso.startsWith(QLatin1String("GenerarPyG"))) {
    const bool pyme = Paso == QLatin1String("GenerarPyGPyme");
    return {TextosPerdidasCuentas(LeerFilasPagina(E.Periodo, pyme ? 4 : 6), pyme, E.AnoInicio, E.Comparativo)};
  }
  if (Paso == QLatin1String("GenerarPatrimonio01Abreviado"))
    return {TextosPatrimonioACuentas(LeerFilasPagina(E.Periodo, 3), E.AnoInicio, E.Comparativo)};
  if (Paso.startsWith(QLatin1String("GenerarPatrimonio"))) {
    const bool pyme = Paso.startsWith(QLatin1String("GenerarPatrimonioPyme"));
    const QList<TFilaPagina> filas = LeerFilasPagina(E.Periodo, pyme ? 2 : 1);
    QList<TTextosPagina> r;
    for (int n = 1; n <= PaginasPatrimonio(pyme); ++n) r << TextosPatrimonioCuentas(filas, pyme, n, E.AnoInicio);
    return r;
  }
  return {};
}

QHash<QString, TPasoCuentas> PasosPaginasCuentas() {
  QHash<QString, TPasoCuentas> r;
  for (const QString& n : NombresPasos()) r.insert(n, [n](TEmisionCuentas& E) { return EjecutarPasoPaginas(n, E); });
  return r;
}
