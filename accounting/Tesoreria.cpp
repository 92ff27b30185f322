#include "accounting/Tesoreria.h"

#include "accounting/VentanaProceso.h"
#include "accounting/Asientos.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/ColumnasConsulta.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"

namespace {

using columnas::Texto;
using columnas::EnteroLargo;
using columnas::Real;

TCadenaFiltro LineasDocumento(const QString& Periodo, int Numero) {
  return TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("COD"), Numero)};
}

// True when the entry is in file 6 and was produced by this treasury document.
bool AsientoPropio(const QString& Periodo, const QString& Serie, int Documento, int Numero) {
  const TConsultaAbierta c(AbrirConsulta(
      6, QStringLiteral("EJE,SER,COD"), QStringLiteral("TIPINT,CLAOP"), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("SER"), Serie),
                    Igual(QStringLiteral("COD"), Documento)}));
  if (!c || c->Eof()) return false;
  return EnteroLargo(c.get(), "TIPINT") == 2 && EnteroLargo(c.get(), "CLAOP") == Numero;
}

}  // namespace

double SaldoCuentaTesoreria(const QString& Periodo, const QString& Cuenta, int Fecha, int Opcion, bool Doble) {
  if (Opcion == 0) return 0.0;
  TCadenaFiltro filtro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("CTA"), Cuenta)};
  if (Opcion == 1) filtro.Anadir(MenorIgual(QStringLiteral("FEC"), Fecha));
  if (!Doble)
    filtro.Anadir(EsNulo(QStringLiteral("DOB")) || Igual(QStringLiteral("DOB"), QString()) ||
                   Igual(QStringLiteral("DOB"), QStringLiteral(" ")));
  const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("CTA,FEC"), QStringLiteral("DEB,HAB"), 0, filtro));
  double saldo = 0.0;
  if (c)
    for (c->First(); !c->Eof(); c->Next()) saldo = RedondearImporte(saldo + Real(c.get(), "DEB") - Real(c.get(), "HAB"));
  return saldo;
}

void BorrarAsientosTesoreria(const QString& Periodo, int Numero) {
  const TVentanaProceso ventana(QStringLiteral("Borrando documentos ya existentes"), false);
  const TConsultaAbierta c(AbrirConsulta(31, QStringLiteral("EJE,COD,LIN"), QStringLiteral("SER,DOC"), 0,
                                         LineasDocumento(Periodo, Numero)));
  if (!c) return;
  for (c->First(); !c->Eof(); c->Next()) {
    const QString serie = Texto(c.get(), "SER");
    const int documento = int(EnteroLargo(c.get(), "DOC"));
    if (AsientoPropio(Periodo, serie, documento, Numero)) BorrarAsiento(true, Periodo, serie, documento, false);
  }
}

bool ContabilizarTesoreria(const QString& Periodo, int Numero, const QString& CuentaBanco, bool Doble) {
  const TVentanaProceso ventana(QStringLiteral("Grabando nuevos documentos"), false);
  const TConsultaAbierta c(AbrirConsulta(
      31, QStringLiteral("EJE,COD,LIN"),
      QStringLiteral("LIN,SER,FEC,CTA,CON,ING,CAR,DOC,GRUEXP,SUBEXP,TABEXP,SOCOBR,OBROBR,CAPOBR,SUBOBR,TABOBR"), 0,
      LineasDocumento(Periodo, Numero)));
  if (!c) return false;
  bool renumerado = false;
  for (c->First(); !c->Eof(); c->Next()) {
    const QString serie = Texto(c.get(), "SER");
    const int linea = int(EnteroLargo(c.get(), "LIN"));
    int documento = int(EnteroLargo(c.get(), "DOC"));
    // A number taken meanwhile gives way to the next free one. A stored
    // document's own entries are gone by now, so an entry still under its
    // number is another one, which is never written over either.
    const int tecleado = documento;
    while (LocalizarRegistro3Claves(6, Periodo, serie, documento))
      documento = ObtenerNumeroDocumento(true, Periodo, serie);
    if (documento != tecleado) {
      TValoresAsiento().Entero("DOC", documento).Grabar(31, {Periodo, QString::number(Numero), QString::number(linea)});
      renumerado = true;
    }
    const int fecha = int(EnteroLargo(c.get(), "FEC"));
    const QString cuenta = Texto(c.get(), "CTA");
    const QString concepto = Texto(c.get(), "CON");
    const double ingreso = RedondearImporte(Real(c.get(), "ING"));
    const double cargo = RedondearImporte(Real(c.get(), "CAR"));
    RegistroMaestro m;
    InicializarRegistroMaestro(m);
    m.Periodo = Periodo;
    m.Serie = serie;
    m.Documento = documento;
    m.Fecha = fecha;
    m.Concepto = concepto;
    m.Importe = RedondearImporte(ingreso + cargo);
    m.Doble = Doble;
    m.TipoIntroduccion = 2;
    m.CodigoTesoreria = Numero;
    if (GrabarAsiento(true, m) != 0) throw ErrorBaseDatos(m.TextoIncidencias);
    RegistroDetalle d = LineaAsiento(m, 1, fecha, CuentaBanco, cuenta, concepto, ingreso, cargo);
    d.Doble = Doble;
    GrabarApunte(true, m, d);
    d = LineaAsiento(m, 2, fecha, cuenta, CuentaBanco, concepto, cargo, ingreso);
    d.Doble = Doble;
    const double importe = ingreso != 0.0 ? ingreso : cargo;
    const QString grupo = Texto(c.get(), "GRUEXP");
    const int subgrupo = int(EnteroLargo(c.get(), "SUBEXP"));
    const QString tabla = Texto(c.get(), "TABEXP");
    if (!grupo.isEmpty() || subgrupo != 0 || !tabla.isEmpty()) {
      d.GrupoAnalitica[1] = grupo;
      d.SubgrupoAnalitica[1] = subgrupo;
      d.TablaAnalitica[1] = tabla;
      d.ImporteAnalitica[1] = importe;
    }
    const QString sociedad = Texto(c.get(), "SOCOBR");
    const int obra = int(EnteroLargo(c.get(), "OBROBR")), capitulo = int(EnteroLargo(c.get(), "CAPOBR")),
              subcapitulo = int(EnteroLargo(c.get(), "SUBOBR")), tablaObra = int(EnteroLargo(c.get(), "TABOBR"));
    if (!sociedad.isEmpty() || obra != 0 || capitulo != 0 || subcapitulo != 0 || tablaObra != 0) {
      d.SociedadObras[1] = sociedad;
      d.ObraObras[1] = obra;
      d.CapituloObras[1] = capitulo;
      d.SubcapituloObras[1] = subcapitulo;
      d.TablaObras[1] = tablaObra;
      d.ImporteObras[1] = importe;
    }
    GrabarApunte(true, m, d);
  }
  return renumerado;
}
