#include "tax/data/ModelosPDF_XML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "data/Importes.h"
#include "platform/rtl/FormatoRegional.h"
#include "platform/win/Rutas.h"
#include "tax/data/vat/DisenoXML390.h"
#include "tax/data/FuncionesXML.h"
#include "tax/data/ModuloAgencia.h"

using TipoEmpresa390 = ModelosPDF_XML::TiposdeEmpresa;
using TipoProceso390 = ModelosPDF_XML::TiposdeProceso;

void RegistroModelo390::AnadirError(const QString& Texto) {
  if (NumeroErrores < kErrores390) ++NumeroErrores;
  setErrores(NumeroErrores, Texto);
}

void LimpiarModelo390(RegistroModelo390& r, int HastaImporte) {
  r.TipodeProceso = TipoProceso390::tpListado;
  r.RutaFichero.clear();
  r.NombreFichero.clear();
  r.TipodeEmpresa = TipoEmpresa390::tpFisica;
  r.HojaAdicional = false;
  r.Listado = false;
  r.FechaEmision = 0;
  r.TiempoEspera = 10;
  r.Ejercicio = 0;
  r.Administracion = 0;
  for (QString* t : {&r.NIF, &r.RazonSocial, &r.Nombre, &r.TipoVia, &r.Direccion, &r.Numero, &r.Escalera, &r.Piso,
                     &r.Puerta, &r.Poblacion, &r.Telefono, &r.NIFRep, &r.NombreRep, &r.TipoViaRep, &r.DireccionRep,
                     &r.NumeroRep, &r.EscaleraRep, &r.PisoRep, &r.PuertaRep, &r.PoblacionRep})
    t->clear();
  r.CodigoPostal = 0;
  r.CodigoPostalRep = 0;
  for (int i = 0; i < HastaImporte; ++i) r.importes[i] = 0.0;
  r.textos.fill(QString());
  r.fechas.fill(0);
  r.enteros.fill(0);
  r.numeros.fill(0.0);
  r.ControlErrores = false;
  r.NumeroErrores = 0;
  r.errores.fill(QString());
  r.FicheroPdf.clear();
}

void InicializarModelo390_2004(RegistroModelo390& Registro) {
  LimpiarModelo390(Registro, 700);
  Registro.Apellido2.clear();
}
void InicializarModelo390_2005(RegistroModelo390& Registro) { LimpiarModelo390(Registro, 700); }
void InicializarModelo390_2006(RegistroModelo390& Registro) { LimpiarModelo390(Registro, 700); }
void InicializarModelo390_2008(RegistroModelo390& Registro) { LimpiarModelo390(Registro, 700); }
void InicializarModelo390_2009(RegistroModelo390& Registro) { LimpiarModelo390(Registro, 700); }
void InicializarModelo390(RegistroModelo390& Registro) {
  LimpiarModelo390(Registro, kImportes390);
  Registro.Apellido2.clear();
  Registro.Sustitutiva = false;
  Registro.Anterior.clear();
}

// The table of differences between the designs, as data.
const TDiseno390 kDiseno390_2004 = {2004, false, true, 7, false, true, false, TDevengo390::Exportadores, false,
                                    TArgumentos390::Diseno2004, &EscribirCuerpo390<2004>};
const TDiseno390 kDiseno390_2005 = {2005, false, true, 7, false, true, false, TDevengo390::Exportadores, true,
                                    TArgumentos390::Diseno2005, &EscribirCuerpo390<2005>};
const TDiseno390 kDiseno390_2006 = {0, true, true, 6, false, true, false, TDevengo390::Exportadores, true,
                                    TArgumentos390::Diseno2006, &EscribirCuerpo390<2006>};
const TDiseno390 kDiseno390_2008 = {0, true, false, 6, false, false, true, TDevengo390::Exportadores2008, true,
                                    TArgumentos390::Diseno2006, &EscribirCuerpo390<2008>};
const TDiseno390 kDiseno390_2009 = {0, true, false, 6, false, false, true, TDevengo390::DevMensual, true,
                                    TArgumentos390::Diseno2006, &EscribirCuerpo390<2009>};
const TDiseno390 kDiseno390_2010 = {0, true, false, 6, true, false, true, TDevengo390::DevMensual, true,
                                    TArgumentos390::Diseno2006, &EscribirCuerpo390<2010>};
const TDiseno390 kDiseno390_2012 = {0, false, false, 6, true, false, true, TDevengo390::Concurso2012, true,
                                    TArgumentos390::Diseno2006, &EscribirCuerpo390<2012>};
const TDiseno390 kDiseno390_2014 = {0, false, false, 6, true, false, true, TDevengo390::CriterioCaja, true,
                                    TArgumentos390::Diseno2006, &EscribirCuerpo390<2014>};

QString ImporteXML390(double Importe) {
  QString s = ImporteATexto(false, Importe);
  s.replace(FormatoRegional().SeparadorDecimal, QLatin1Char('.'));
  return s;
}

int AnoGenerador390(const TDiseno390& Diseno, int Ejercicio) { return Diseno.AnoFijo ? Diseno.AnoFijo : Ejercicio; }

QString ProgramaGenerador390(const TDiseno390& Diseno, int Ejercicio) {
  return QStringLiteral("390%1.BAT").arg(AnoGenerador390(Diseno, Ejercicio));
}

QStringList ArgumentosGenerador390(const TDiseno390& Diseno, const RegistroModelo390& Registro,
                                   const QString& Documento, const QString& FicheroErrores, const QString& BasePdf) {
  const bool internet = Registro.TipodeProceso == TipoProceso390::tpInternet;
  QStringList a{QStringLiteral("/E:") + Documento};
  if (Diseno.Argumentos == TArgumentos390::Diseno2006) {
    a << QStringLiteral("/R:") + FicheroErrores;
    if (internet) {
      a << QStringLiteral("/V:S");
    } else {
      if (Registro.HojaAdicional) a << QStringLiteral("/C:S");
      a << QStringLiteral("/P:") + BasePdf;
    }
    return a;
  }
  a << QStringLiteral("/P:") + BasePdf << QStringLiteral("/R:") + FicheroErrores;
  if (Registro.HojaAdicional) a << QStringLiteral("/C:S");
  if (Diseno.Argumentos == TArgumentos390::Diseno2005 && internet) a << QStringLiteral("/S:S");
  return a;
}

void LeerErroresGenerador390(const QStringList& Lineas, RegistroModelo390& Registro) {
  const QString inicio = QStringLiteral("<Error Cod=");
  const QString fin = QStringLiteral("</Error>");
  for (const QString& linea : Lineas) {
    qsizetype desde = 0;
    qsizetype i;
    while ((i = linea.indexOf(inicio, desde)) >= 0) {
      const qsizetype mayor = linea.indexOf(QLatin1Char('>'), i + inicio.size());
      const qsizetype cierre = mayor >= 0 ? linea.indexOf(fin, mayor + 1) : -1;
      // An error whose end is not on its line counts with no text.
      Registro.AnadirError(cierre >= 0 ? linea.mid(mayor + 1, cierre - mayor - 1) : QString());
      if (cierre < 0) break;
      desde = cierre + fin.size();
    }
  }
}

namespace {

bool marca(const RegistroModelo390& r, int n) { return r.Textos(n) == QLatin1String("*"); }

void escribirMarca(TEscritorXML& x, const RegistroModelo390& r, const char* Nombre, int n) {
  if (marca(r, n)) x.EscribirEtiquetaVacia(QString::fromLatin1(Nombre));
}

struct TDomicilio {
  const QString& TipoVia;
  const QString& Direccion;
  const QString& Numero;
  const QString& Escalera;
  const QString& Piso;
  const QString& Puerta;
  int CodigoPostal;
  const QString& Poblacion;
};

void escribirDomicilio(TEscritorXML& x, const TDomicilio& d, const QString& Telefono) {
  x.AbrirEtiqueta(QStringLiteral("Domicilio"));
  x.EscribirElemento(QStringLiteral("SG"), d.TipoVia);
  x.EscribirElementoFormateado(QStringLiteral("ViaPublica"), d.Direccion, 7, 17);
  x.EscribirElementoFormateado(QStringLiteral("Num"), d.Numero, 7, 5);
  x.EscribirElemento(QStringLiteral("Esc"), d.Escalera);
  x.EscribirElemento(QStringLiteral("Piso"), d.Piso);
  x.EscribirElemento(QStringLiteral("Puerta"), d.Puerta);
  x.EscribirElementoFormateado(QStringLiteral("Telefono"), Telefono, 3, 9);
  const QString postal = EnteroATexto(d.CodigoPostal, 5);
  x.EscribirElemento(QStringLiteral("CPostal"), postal);
  x.EscribirElementoFormateado(QStringLiteral("Municipio"), d.Poblacion, 7, 20);
  x.EscribirElemento(QStringLiteral("CodProv"), postal.left(2));
  x.CerrarEtiqueta(QStringLiteral("Domicilio"));
}

void escribirEpigrafe(TEscritorXML& x, const TDiseno390& Diseno, const QString& Texto) {
  x.EscribirElemento(QStringLiteral("Epigrafe"), Diseno.EpigrafeNormalizado ? NormalizarTexto(Texto, 11, 5) : Texto);
}

void escribirIdentificacion(TEscritorXML& x, const RegistroModelo390& r, const TDiseno390& Diseno) {
  const TDomicilio declarante{r.TipoVia, r.Direccion, r.Numero,       r.Escalera,
                              r.Piso,    r.Puerta,    r.CodigoPostal, r.Poblacion};
  x.AbrirEtiqueta(QStringLiteral("DatIdent"));
  const bool fisica = r.TipodeEmpresa == TipoEmpresa390::tpFisica;
  const QString exterior = fisica ? QStringLiteral("PersFisica") : QStringLiteral("PersJuridica");
  const QString interior = fisica ? QStringLiteral("Ident") : QStringLiteral("IdentPersJuridica");
  x.AbrirEtiqueta(exterior);
  x.AbrirEtiqueta(interior);
  x.EscribirElementoFormateado(QStringLiteral("NIF"), r.NIF, 2, 9);
  if (fisica) {
    x.EscribirElementoFormateado(QStringLiteral("Ape1"), r.RazonSocial, Diseno.TipoNombres, 15);
    if (Diseno.Ape2) x.EscribirElementoFormateado(QStringLiteral("Ape2"), r.Apellido2, 6, 15);
    if (r.Nombre.isEmpty())
      x.EscribirElemento(QStringLiteral("Nombre"), QStringLiteral("-"));
    else
      x.EscribirElementoFormateado(QStringLiteral("Nombre"), r.Nombre, Diseno.TipoNombres, 15);
  } else {
    x.EscribirElementoFormateado(QStringLiteral("RazonSocial"), r.RazonSocial, 7, 37);
  }
  x.CerrarEtiqueta(interior);
  if (Diseno.DomicilioDeclarante) escribirDomicilio(x, declarante, r.Telefono);
  x.CerrarEtiqueta(exterior);
  if (Diseno.TelefonoTrasIdentificacion) x.EscribirElementoFormateado(QStringLiteral("Telefono"), r.Telefono, 3, 9);
  x.CerrarEtiqueta(QStringLiteral("DatIdent"));
}

void escribirSustitutiva(TEscritorXML& x, const RegistroModelo390& r) {
  if (!marca(r, 2)) return;
  x.EscribirEtiquetaVacia(QStringLiteral("DecSustitutiva"));
  x.EscribirElementoFormateado(QStringLiteral("JustDecAnterior"), r.Textos(3), 3, 13);
}

// From 2014 the group holds exactly one of the Art.6.5 marks: _NO whenever
// T82 is not a yes mark.
void escribirGrupoEntidades(TEscritorXML& x, const RegistroModelo390& r, bool ConUltimaAutoliquidacion,
                            bool UnaMarcaArticulo65 = false) {
  if (!marca(r, 85)) return;
  x.AbrirEtiqueta(QStringLiteral("RegGrupoEntidades"));
  x.EscribirEtiquetaVacia(QStringLiteral("GrupoEntidades"));
  x.EscribirElemento(QStringLiteral("NumGrupo"), r.Textos(88));
  escribirMarca(x, r, "Dominante", 86);
  escribirMarca(x, r, "Dependiente", 87);
  escribirMarca(x, r, "Art.6.5_SI", 82);
  if (UnaMarcaArticulo65) {
    if (!marca(r, 82)) x.EscribirEtiquetaVacia(QStringLiteral("Art.6.5_NO"));
  } else {
    escribirMarca(x, r, "Art.6.5_NO", 83);
  }
  x.EscribirElemento(QStringLiteral("NIFEntidadDominante"), r.Textos(84));
  if (ConUltimaAutoliquidacion) {
    escribirMarca(x, r, "UltAutoliq_SI", 89);
    escribirMarca(x, r, "UltAutoliq_NO", 90);
  }
  x.CerrarEtiqueta(QStringLiteral("RegGrupoEntidades"));
}

// The insolvency marks from 2014: T61 in insolvency proceedings, T35 the
// return of the last period of them.
void escribirConcurso(TEscritorXML& x, const RegistroModelo390& r) {
  if (!marca(r, 61)) {
    x.EscribirEtiquetaVacia(QStringLiteral("ConcursoAcreedores_NO"));
    return;
  }
  x.AbrirEtiqueta(QStringLiteral("ConcursoAcreedores_SI"));
  x.EscribirEtiquetaVacia(marca(r, 35) ? QStringLiteral("ConcursoUltPer_SI") : QStringLiteral("ConcursoUltPer_NO"));
  x.CerrarEtiqueta(QStringLiteral("ConcursoAcreedores_SI"));
}

// The insolvency marks of 2012 (the block on T34, insolvency declared in
// November or December, and T35) and of 2013 (T35 alone).
void escribirConcurso2012(TEscritorXML& x, const RegistroModelo390& r) {
  const QString ultimo = marca(r, 35) ? QStringLiteral("ConcursoUltPer_SI") : QStringLiteral("ConcursoUltPer_NO");
  if (r.Ejercicio >= 2013) {
    x.EscribirEtiquetaVacia(ultimo);
    return;
  }
  x.AbrirEtiqueta(QStringLiteral("ConcursoAcreedores"));
  if (marca(r, 34)) {
    x.AbrirEtiqueta(QStringLiteral("ConcursoNovDic_SI"));
    x.EscribirEtiquetaVacia(ultimo);
    x.CerrarEtiqueta(QStringLiteral("ConcursoNovDic_SI"));
  } else {
    x.EscribirEtiquetaVacia(QStringLiteral("ConcursoNovDic_NO"));
  }
  x.CerrarEtiqueta(QStringLiteral("ConcursoAcreedores"));
}

void escribirDevengo(TEscritorXML& x, const RegistroModelo390& r, const TDiseno390& Diseno) {
  const QString ejercicio = EnteroATexto(r.Ejercicio, 4);
  x.AbrirEtiqueta(QStringLiteral("Devengo"));
  switch (Diseno.Devengo) {
    case TDevengo390::Exportadores:
      escribirMarca(x, r, "RegExportadores", 1);
      x.EscribirElemento(QStringLiteral("Ejercicio"), ejercicio);
      escribirSustitutiva(x, r);
      break;
    case TDevengo390::Exportadores2008:
      x.EscribirElemento(QStringLiteral("Ejercicio"), ejercicio);
      escribirSustitutiva(x, r);
      escribirMarca(x, r, "RegExportadores", 1);
      escribirGrupoEntidades(x, r, false);
      break;
    case TDevengo390::DevMensual:
      x.EscribirElemento(QStringLiteral("Ejercicio"), ejercicio);
      escribirSustitutiva(x, r);
      escribirMarca(x, r, "RegDevMensual", 1);
      escribirGrupoEntidades(x, r, true);
      break;
    case TDevengo390::CriterioCaja:
      x.EscribirElemento(QStringLiteral("Ejercicio"), ejercicio);
      if (r.Sustitutiva) {
        x.EscribirEtiquetaVacia(marca(r, 2) ? QStringLiteral("DecSustitutivaRectifica")
                                            : QStringLiteral("DecSustitutiva"));
        x.EscribirElementoFormateado(QStringLiteral("JustDecAnterior"), r.Anterior, 3, 13);
      }
      escribirMarca(x, r, "RegDevMensual", 1);
      escribirGrupoEntidades(x, r, true, true);
      escribirConcurso(x, r);
      x.EscribirEtiquetaVacia(marca(r, 63) ? QStringLiteral("RegCriterioCaja_SI") : QStringLiteral("RegCriterioCaja_NO"));
      x.EscribirEtiquetaVacia(marca(r, 70) ? QStringLiteral("DestRegCriterioCaja_SI")
                                           : QStringLiteral("DestRegCriterioCaja_NO"));
      break;
    case TDevengo390::Concurso2012:
      x.EscribirElemento(QStringLiteral("Ejercicio"), ejercicio);
      escribirConcurso2012(x, r);
      escribirSustitutiva(x, r);
      escribirMarca(x, r, "RegDevMensual", 1);
      escribirGrupoEntidades(x, r, true, r.Ejercicio >= 2013);
      break;
  }
  x.CerrarEtiqueta(QStringLiteral("Devengo"));
}

void escribirActividad(TEscritorXML& x, const RegistroModelo390& r, const TDiseno390& Diseno, const QString& Grupo,
                       int Indice) {
  x.AbrirEtiqueta(Grupo);
  x.EscribirElementoFormateado(QStringLiteral("Descripcion"), r.Textos(4 + Indice), 7, 40);
  x.EscribirElementoFormateado(QStringLiteral("Clave"), r.Textos(10 + Indice), 3, 1);
  escribirEpigrafe(x, Diseno, r.Textos(16 + Indice));
  x.CerrarEtiqueta(Grupo);
}

void escribirEstadisticos(TEscritorXML& x, const RegistroModelo390& r, const TDiseno390& Diseno) {
  x.AbrirEtiqueta(QStringLiteral("DatEstadisticos"));
  escribirActividad(x, r, Diseno, QStringLiteral("Pral"), 0);
  for (int i = 1; i <= 5; ++i)
    if (!r.Textos(4 + i).isEmpty()) escribirActividad(x, r, Diseno, QStringLiteral("Otras"), i);
  escribirMarca(x, r, "OpTercerasPax", 22);
  if (!r.Textos(23).isEmpty()) {
    x.AbrirEtiqueta(QStringLiteral("Conjunta"));
    x.EscribirElementoFormateado(QStringLiteral("NIF"), r.Textos(23), 2, 9);
    x.EscribirElementoFormateado(QStringLiteral("RazonSocial"), r.Textos(24), 7, 37);
    x.CerrarEtiqueta(QStringLiteral("Conjunta"));
  }
  x.CerrarEtiqueta(QStringLiteral("DatEstadisticos"));
}

void escribirRepresentantes(TEscritorXML& x, const RegistroModelo390& r) {
  if (r.TipodeEmpresa != TipoEmpresa390::tpJuridica) {
    const TDomicilio rep{r.TipoViaRep, r.DireccionRep, r.NumeroRep,       r.EscaleraRep,
                         r.PisoRep,    r.PuertaRep,    r.CodigoPostalRep, r.PoblacionRep};
    x.AbrirEtiqueta(QStringLiteral("RepresentanteFisica"));
    x.AbrirEtiqueta(QStringLiteral("Ident"));
    x.EscribirElementoFormateado(QStringLiteral("NIF"), r.NIFRep, 2, 9);
    x.EscribirElementoFormateado(QStringLiteral("RazonSocial"), r.NombreRep, 7, 37);
    x.CerrarEtiqueta(QStringLiteral("Ident"));
    escribirDomicilio(x, rep, r.Telefono);
    x.CerrarEtiqueta(QStringLiteral("RepresentanteFisica"));
    return;
  }
  for (int k = 1; k <= 3; ++k) {
    const int t = 25 + 3 * (k - 1);
    if (r.Textos(t + 1).isEmpty()) continue;
    x.AbrirEtiqueta(QStringLiteral("RepresentanteJuridica"));
    x.EscribirElementoFormateado(QStringLiteral("Nombre"), r.Textos(t), 7, 36);
    x.EscribirElementoFormateado(QStringLiteral("NIF"), r.Textos(t + 1), 2, 9);
    x.EscribirElemento(QStringLiteral("FechaPoder"), FechaATexto(r.Fechas(k)));
    x.EscribirElementoFormateado(QStringLiteral("Notaria"), r.Textos(t + 2), 7, 12);
    x.CerrarEtiqueta(QStringLiteral("RepresentanteJuridica"));
  }
}

void escribirFechaDeclaracion(TEscritorXML& x, const RegistroModelo390& r) {
  const TPartesFecha f = DescomponerFecha(r.FechaEmision);
  x.AbrirEtiqueta(QStringLiteral("FechaDecla"));
  x.EscribirElementoFormateado(QStringLiteral("Localidad"), r.Poblacion, 7, 26);
  x.AbrirEtiqueta(QStringLiteral("Fecha"));
  x.EscribirElemento(QStringLiteral("Dia"), QString::number(f.Dia));
  x.EscribirElemento(QStringLiteral("Mes"), f.Mes >= 1 && f.Mes <= 12 ? NombreMes(f.Mes, true) : QString());
  x.EscribirElemento(QStringLiteral("Anno"), QString::number(f.Ano));
  x.CerrarEtiqueta(QStringLiteral("Fecha"));
  x.CerrarEtiqueta(QStringLiteral("FechaDecla"));
}

void borrar(const QString& Fichero) {
  if (QFileInfo(Fichero).isFile()) QFile::remove(Fichero);
}

void avisoRuta() { MensajeAviso(QStringLiteral("Se ha producido un error en el acceso a la ruta")); }

}  // namespace

void EscribirDocumento390(TEscritorXML& x, const RegistroModelo390& r, const TDiseno390& Diseno) {
  const QString raiz = QStringLiteral("AEATIVA") + EnteroATexto(AnoGenerador390(Diseno, r.Ejercicio), 4);
  x.CabeceraXML();
  x.AbrirEtiqueta(raiz);
  x.AbrirEtiqueta(QStringLiteral("IdDoc"));
  x.EscribirElemento(QStringLiteral("CodModelo"), QStringLiteral("390"));
  x.EscribirElemento(QStringLiteral("Ejercicio"), EnteroATexto(r.Ejercicio, 4));
  x.CerrarEtiqueta(QStringLiteral("IdDoc"));
  if (Diseno.CodAdmon) {
    const QString administracion = EnteroATexto(r.Administracion, 5);
    x.AbrirEtiqueta(QStringLiteral("CodAdmon"));
    x.EscribirElemento(QStringLiteral("CDeleg"), administracion.left(2));
    x.EscribirElemento(QStringLiteral("CAdmon"), administracion.mid(2, 3));
    x.CerrarEtiqueta(QStringLiteral("CodAdmon"));
  }
  escribirIdentificacion(x, r, Diseno);
  escribirDevengo(x, r, Diseno);
  escribirEstadisticos(x, r, Diseno);
  escribirRepresentantes(x, r);
  // From 2013 the document carries no declaration date.
  const bool sinFecha = Diseno.Devengo == TDevengo390::CriterioCaja ||
                        (Diseno.Devengo == TDevengo390::Concurso2012 && r.Ejercicio >= 2013);
  if (!sinFecha) escribirFechaDeclaracion(x, r);
  if (Diseno.Cuerpo) Diseno.Cuerpo(x, r);
  x.CerrarEtiqueta(raiz);
}

void GenerarXML390(RegistroModelo390& Registro, const TDiseno390& Diseno) {
  Registro.Listado = false;
  Registro.FicheroPdf.clear();
  const int ano = AnoGenerador390(Diseno, Registro.Ejercicio);
  const QString programa = ProgramaGenerador390(Diseno, Registro.Ejercicio);
  const QString orden = OrdenModuloAgencia(TModuloAgencia::Generador, ano);
  const bool hayGenerador = !LoteGenerador(QStringLiteral("390"), ano).isEmpty() && !orden.isEmpty();
  if (Diseno.ComprobarGenerador && !hayGenerador) {
    Registro.NumeroErrores = 1;
    Registro.setErrores(1, QString::fromUtf8(kSinFicherosAuxiliares));
    return;
  }

  // The run's own folder, for the error file, the PDF and the document of
  // a print run, so that two runs never share their files.
  const QString trabajo = CarpetaTrabajoLocal();
  if (trabajo.isEmpty()) {
    avisoRuta();
    return;
  }
  QTemporaryDir carpetaRun(QDir(trabajo).filePath(QStringLiteral("390-XXXXXX")));
  if (!carpetaRun.isValid()) {
    avisoRuta();
    return;
  }
  const bool listado = Registro.TipodeProceso == TipoProceso390::tpListado;
  if (listado) Registro.RutaFichero = carpetaRun.path() + QLatin1Char('/');

  TEscritorXML escritor;
  if (escritor.CrearFicheroXML(Registro.RutaFichero, Registro.NombreFichero, false)) return;
  EscribirDocumento390(escritor, Registro, Diseno);
  if (escritor.CerrarFicheroXML()) return;
  const QString documento = escritor.Fichero();

  if (!hayGenerador) {
    // The designs without a generator check: the document stands as it is.
    Registro.Listado = true;
    carpetaRun.setAutoRemove(!listado);
    return;
  }
  TEjecucionModulo e;
  e.Modulo = TModuloAgencia::Generador;
  e.Modelo = QStringLiteral("390");
  e.AnoCarpeta = ano;
  e.Carpeta = CarpetaGenerador(e.Modelo, ano);
  e.Programa = programa;
  e.CarpetaPrimero = true;
  e.FicheroErrores = carpetaRun.filePath(QStringLiteral("E"));
  e.FicheroPdf = carpetaRun.filePath(QStringLiteral("P.PDF"));
  e.Argumentos = ArgumentosGenerador390(Diseno, Registro, documento, e.FicheroErrores,
                                        carpetaRun.filePath(QStringLiteral("P")));
  const TResultadoModulo resultado = EjecutarModuloAgencia(e, orden, EsperaMaximaModuloMs());
  // A run that did not start, passed its limit or ended with an error
  // validated nothing: it counts as an error like the generator's own.
  for (const QString& error : resultado.Errores) Registro.AnadirError(error);
  LeerErroresGenerador390(resultado.LineasErrores, Registro);
  if (resultado.HayFicheroErrores || !resultado.Errores.isEmpty()) {
    borrar(documento);
    return;
  }
  Registro.Listado = true;
  if (listado && QFileInfo(e.FicheroPdf).isFile()) Registro.FicheroPdf = e.FicheroPdf;
  // A print run keeps its folder, which holds the document and the PDF for
  // the caller; the error file has done its part.
  borrar(e.FicheroErrores);
  carpetaRun.setAutoRemove(!listado);
}

void GenerarXML390_2004(RegistroModelo390& Registro) { GenerarXML390(Registro, kDiseno390_2004); }
void GenerarXML390_2005(RegistroModelo390& Registro) { GenerarXML390(Registro, kDiseno390_2005); }
void GenerarXML390_2006(RegistroModelo390& Registro) { GenerarXML390(Registro, kDiseno390_2006); }
void GenerarXML390_2008(RegistroModelo390& Registro) { GenerarXML390(Registro, kDiseno390_2008); }
void GenerarXML390_2009(RegistroModelo390& Registro) { GenerarXML390(Registro, kDiseno390_2009); }
void GenerarXML390_2010(RegistroModelo390& Registro) { GenerarXML390(Registro, kDiseno390_2010); }

namespace {

// The designs from 2012: no generator, the file joined as the caller named
// it, Listado once the whole document is on disk.
void GenerarXML390SinGenerador(RegistroModelo390& Registro, const TDiseno390& Diseno) {
  TEscritorXML escritor;
  if (escritor.CrearFicheroXML(Registro.RutaFichero, Registro.NombreFichero, true)) return;
  EscribirDocumento390(escritor, Registro, Diseno);
  if (escritor.CerrarFicheroXML()) return;
  Registro.Listado = true;
}

}  // namespace

void GenerarXML390_2012(RegistroModelo390& Registro) { GenerarXML390SinGenerador(Registro, kDiseno390_2012); }
void GenerarXML390_2014(RegistroModelo390& Registro) { GenerarXML390SinGenerador(Registro, kDiseno390_2014); }
