#include "tax/data/Fichero347.h"

#include <QVariant>

#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "tax/data/Modelo347.h"

namespace {

constexpr int kDeclarados = 426;
constexpr int kInmuebles = 427;

QString TextoFila(const TFilaDatos& f, const char* c) { return f.value(QString::fromLatin1(c)).toString().trimmed(); }
int EnteroFila(const TFilaDatos& f, const char* c) { return f.value(QString::fromLatin1(c)).toInt(); }
double RealFila(const TFilaDatos& f, const char* c) { return f.value(QString::fromLatin1(c)).toDouble(); }
bool MarcaFila(const TFilaDatos& f, const char* c) { return TextoFila(f, c) == QStringLiteral("*"); }

TCadenaFiltro Filtro(const TPeticionFichero347& p) {
  return TCadenaFiltro{Igual(QStringLiteral("ANO"), p.Ejercicio), Igual(QStringLiteral("TIPDEC"), p.TipoDeclaracion)};
}

}  // namespace

QString NombreFichero347(int Ejercicio, const QString& Empresa) {
  return QStringLiteral("347_") + QString::number(Ejercicio) + QLatin1Char('_') + Empresa + QStringLiteral(".347");
}

void PrepararMaestro347(RegistroMaestro347& m, const TPeticionFichero347& p, const TParametrosActual& par) {
  InicializarMaestro347(m);
  const bool agencia = p.Salida == 3;
  const bool conCarpeta = agencia || p.Ejercicio >= 2012;
  m.Internet = agencia;
  if (conCarpeta) {
    m.RutaFichero = par.RutaFicherosAEAT;
    m.NombreFichero = NombreFichero347(p.Ejercicio, p.Empresa);
  }
  // The designs before 2006 choose their path by TipodeProceso alone.
  if (p.Ejercicio < 2006 && agencia) {
    m.TipodeProceso = tpInternet;
    m.RutaInternet = par.RutaFicherosAEAT;
  }
  m.Ejercicio = p.Ejercicio;
  m.NIFRetenedor = par.CIF;
  m.Nombre = par.Nombre;
  m.Administracion = par.CodigoAdministracion;
  m.SiglaDireccion = par.TipodeVia;
  m.Direccion = par.Domicilio;
  m.NumeroDireccion = static_cast<int>(TextoAEntero(par.NumeroVia));
  m.Poblacion = par.Poblacion;
  m.Provincia = QStringLiteral("%1").arg(par.CodigoPostal, 5, 10, QLatin1Char('0')).left(2).toInt();
  m.CodigoPostal = par.CodigoPostal;
  m.FechaEmision = p.Fecha;
  m.NombreFirmante = par.PersonaContacto;
  m.CargoFirmante.clear();
  m.TelefonoContacto = par.Telefono;
  m.NombreContacto = par.PersonaContacto;
  m.Complementaria = p.TipoDeclaracion == 2;
  m.Sustitutiva = p.TipoDeclaracion == 3;
  m.Anterior = p.Anterior;
  m.HojaAdicional = par.HojaAdicionalAEAT;
  if (par.TiempoEsperaAEAT != 0) m.TiempoEspera = par.TiempoEsperaAEAT;
}

void GenerarFichero347(RegistroMaestro347& m, const TPeticionFichero347& p) {
  AbrirFichero347(m);
  for (const TFilaDatos& f : LeerFilasFichero(kDeclarados, QStringLiteral("ANO,TIPDEC,LIN"), 0, Filtro(p))) {
    RegistroDetalle347 d;
    InicializarDetalle347(d);
    d.TipoInmueble = false;
    d.NIFPerceptor = TextoFila(f, "NIF");
    d.NIFRepresentante = TextoFila(f, "NIFREP");
    d.Nombre = TextoFila(f, "NOM");
    d.Provincia = EnteroFila(f, "PRO");
    d.Clave = TextoFila(f, "TIP");
    d.Importe = RealFila(f, "IMP");
    d.Pais = TextoFila(f, "PAINUE");
    d.Metalico = RealFila(f, "IMPMET");
    d.AnoMetalico = EnteroFila(f, "ANOMET");
    d.SujetasIVA = RealFila(f, "SUJIVA");
    for (int q = 1; q <= 4; ++q) {
      d.ImporteTrimestre[q] = f.value(QStringLiteral("IMP%1").arg(q)).toDouble();
      d.SujetasTrimestre[q] = f.value(QStringLiteral("SUJ%1").arg(q)).toDouble();
    }
    d.Seguro = MarcaFila(f, "SEG");
    d.Local = MarcaFila(f, "LOC");
    GrabarDetalle347(m, d);
  }
  for (const TFilaDatos& f : LeerFilasFichero(kInmuebles, QStringLiteral("ANO,TIPDEC,LIN"), 0, Filtro(p))) {
    RegistroDetalle347 d;
    InicializarDetalle347(d);
    d.TipoInmueble = true;
    d.NIFPerceptor = TextoFila(f, "NIF");
    d.NIFRepresentante = TextoFila(f, "NIFREP");
    d.Nombre = TextoFila(f, "NOM");
    d.Provincia = EnteroFila(f, "PRO");
    d.Importe = RealFila(f, "IMP");
    d.Situacion = EnteroFila(f, "SIT");
    d.Catastral = TextoFila(f, "REFCAT");
    d.Bloque = TextoFila(f, "BLO");
    d.Portal = TextoFila(f, "PORTAL");
    d.Complemento = TextoFila(f, "COMPLE");
    d.Poblacion = TextoFila(f, "POB");
    d.Municipio = TextoFila(f, "MUNI");
    d.CodMunicipio = EnteroFila(f, "CODMUN");
    d.Postal = EnteroFila(f, "POS");
    d.TipoVia = TextoFila(f, "TIPVIA");
    d.Domicilio = TextoFila(f, "DIRVIA");
    d.Numero = TextoFila(f, "NUMVIA");
    d.Escalera = TextoFila(f, "ESCVIA");
    d.Piso = TextoFila(f, "PISVIA");
    d.Puerta = TextoFila(f, "PUEVIA");
    GrabarDetalle347(m, d);
  }
  if (p.Ejercicio < 2006)
    GenerarModelo347_2002(m);
  else
    GenerarModelo347(m);
}
