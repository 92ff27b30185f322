#include "accounting/ParametrosEmpresa.h"

#include "accounting/RegistrosContables.h"
#include "accounting/TiposIVA.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "accounting/ParametrosProtegidos.h"
#include "common/FuncionesComunes.h"
#include "data/Condiciones.h"
#include "data/Configuracion.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"

#include <variant>

TParametrosActual& ParametrosActual() {
  static TParametrosActual parametros;
  return parametros;
}

TEmpresaActual& DatosEmpresaActual() {
  static TEmpresaActual empresa;
  return empresa;
}

bool CargarEmpresaActual() {
  const TParametrosActual& p = ParametrosActual();
  TEmpresaActual& e = DatosEmpresaActual();
  e.ApellidosFisicas = p.ApellidoFisicas;
  e.NombreFisicas = p.NombreFisicas;
  e.Nombre = p.Nombre;
  e.Direccion = p.Direccion;
  e.NIF = p.CIF;
  e.LetrasFiscales = p.LetrasEtiqueta;
  e.TipoVia = p.TipodeVia;
  e.NombreVia = p.Domicilio;
  e.NumeroVia = p.NumeroVia;
  e.EscaleraVia = p.EscaleraVia;
  e.PisoVia = p.PisoVia;
  e.PuertaVia = p.PuertaVia;
  e.CodigoPostal = p.CodigoPostal;
  e.Poblacion = p.Poblacion;
  e.Provincia = p.Provincia;
  // EMail, Modelo370, TipoRegimen, NoEmitir111 and RegimenFiscal are set by
  // the tax-return screens and keep what they hold.
  e.Telefono = p.Telefono;
  e.AdminHacienda = p.CodigoAdministracion;
  e.IBANHacienda = p.CCC;
  e.NIFRepresentante.clear();
  e.NombreRepresentante = p.PersonaContacto;
  e.CargoRepresentante.clear();
  e.DevolucionMensual = p.DevolucionMensual;
  e.ModalidadPagoAEAT = p.ModalidadPagoAEAT;
  e.DeclaracionMensual = p.ModelosMensuales;
  e.CaracteristicasSOC = p.CaracteristicasSociedades;
  e.TipoEmpresa = p.TipoEmpresa;
  e.EmpresadeBaja = false;
  e.SoloModelo130 = false;
  e.CriterioCaja = p.CriterioCaja;
  e.TipoActividad = p.TipoActividad;
  e.NombreActividad = p.NombreActividad;
  e.EpigrafeActividad = p.EpigrafeActividad;
  e.CNAEActividad = p.CNAEActividad;
  e.CNAE93Actividad = p.CNAE93Actividad;
  e.Contabilidad = true;
  const int t = e.TipoEmpresa;
  e.EsSociedad = t == 1 || t == 2 || t == 3 || t == 6;
  return true;
}

bool CNAEVacio(const QString& Codigo) {
  for (const QChar c : Codigo)
    if (c != QLatin1Char('0') && c != QLatin1Char(' ')) return false;
  return true;
}

QString CNAEDeclaracion(const QString& CNAE, const QString& CNAE93) {
  return CNAEVacio(CNAE) ? CNAE93.trimmed() : CNAE.trimmed();
}

QString CNAEDeclaracion(const TParametrosActual& p) { return CNAEDeclaracion(p.CNAEActividad, p.CNAE93Actividad); }

QString CNAEDeclaracion(const TEmpresaActual& e) { return CNAEDeclaracion(e.CNAEActividad, e.CNAE93Actividad); }

QString ExtraerNombre(const QString& Texto) {
  const qsizetype coma = Texto.indexOf(QLatin1Char(','));
  return (coma < 0 ? Texto : Texto.mid(coma + 1)).trimmed();
}

QString ExtraerApellidos(const QString& Texto) {
  const qsizetype coma = Texto.indexOf(QLatin1Char(','));
  return coma < 0 ? QString() : Texto.left(coma).trimmed();
}

namespace {

QString Texto(const TFilaDatos& f, const char* columna) {
  return f.value(QLatin1String(columna)).toString();
}

int Entero(const TFilaDatos& f, const char* columna) {
  const QVariant v = f.value(QLatin1String(columna));
  if (v.typeId() == QMetaType::QString) return static_cast<int>(TextoAEntero(v.toString()));
  return v.toInt();
}

bool Marca(const TFilaDatos& f, const char* columna) { return Texto(f, columna) == QLatin1String("*"); }

// A drive letter alone gets its colon.
QString Unidad(const QString& u) { return u.size() == 1 ? u + QLatin1Char(':') : u; }

const QChar kSeparador(0x00FF);

void AplicarEmpresas(TParametrosActual& p, const TFilaDatos& f, int primera) {
  static const char* const kColumnas[] = {"EMP1", "EMP2", "EMP3", "EMP4", "EMP5"};
  for (int i = 0; i < 5; ++i) p.Empresas[primera + i] = Entero(f, kColumnas[i]);
}

// How a column of a parameter row is read into its field.
enum class TLecturaParametro {
  Valor,     // the text, the integer, or for a flag the "*" mark
  SiHay,     // only a text that is not empty or an integer that is not 0
  SinMarca,  // a flag that is on unless the column holds "*"
  Ruta,      // a folder, with its closing separator
  Unidad,    // a drive, when given (a letter alone gets its colon)
};

struct TColumnaParametro {
  int Grupo;
  const char* Columna;
  std::variant<QString TParametrosActual::*, int TParametrosActual::*, bool TParametrosActual::*> Campo;
  TLecturaParametro Lectura = TLecturaParametro::Valor;
};

// Each group's columns and the field each fills, in the order they are read.
const TColumnaParametro kColumnasParametros[] = {
    {1, "CIFEMP", &TParametrosActual::CIF},
    {1, "NOMEMP", &TParametrosActual::Nombre},
    {1, "VIAEMP", &TParametrosActual::TipodeVia},
    {1, "DOMEMP", &TParametrosActual::Domicilio},
    {1, "NUMEMP", &TParametrosActual::NumeroVia},
    {1, "ESCEMP", &TParametrosActual::EscaleraVia},
    {1, "PISEMP", &TParametrosActual::PisoVia},
    {1, "PUEEMP", &TParametrosActual::PuertaVia},
    {1, "POSEMP", &TParametrosActual::CodigoPostal},
    {1, "POBEMP", &TParametrosActual::Poblacion},
    {1, "PROEMP", &TParametrosActual::Provincia},
    {1, "PERCON", &TParametrosActual::PersonaContacto},
    {1, "TELEMP", &TParametrosActual::Telefono},
    {1, "FAX", &TParametrosActual::Fax},
    {1, "CCC", &TParametrosActual::CCC},
    {1, "DIG", &TParametrosActual::DigitosPlan},
    {1, "DIGAUX", &TParametrosActual::DigitosAuxiliar},
    {1, "BDGES", &TParametrosActual::BDVZKREC, TLecturaParametro::SiHay},
    {1, "BDNOM", &TParametrosActual::BDDUVUVU, TLecturaParametro::SiHay},
    {1, "TIPREG", &TParametrosActual::RegimenFiscal},
    {1, "JUS", &TParametrosActual::Justificante},
    {1, "EXP", &TParametrosActual::Analitica},
    {1, "VEN", &TParametrosActual::Vencimientos},
    {1, "DOB", &TParametrosActual::AccesoaB},
    {1, "LIBOFI", &TParametrosActual::LibrosOficiales},
    {1, "CONDOB", &TParametrosActual::ContrasenaDoble},
    {1, "SERAUT", &TParametrosActual::SerieAutomatica},
    {1, "SERNOM", &TParametrosActual::SerieNomina},
    {1, "MODMEN", &TParametrosActual::ModelosMensuales},
    {1, "ASIRET", &TParametrosActual::DesgloseRetencion},
    {1, "CODADM", &TParametrosActual::CodigoAdministracion},
    {1, "CTACAJ", &TParametrosActual::CuentaCaja},
    {1, "RES115", &TParametrosActual::CuentaPago115},
    {1, "IVAACR", &TParametrosActual::CuentaIVAAcreedor},
    {1, "IVADEU", &TParametrosActual::CuentaIVADeudor},
    {1, "HOJADI", &TParametrosActual::HojaAdicionalAEAT},
    {1, "CTASS", &TParametrosActual::CuentaSueldosySalarios},
    {1, "CTASSH", &TParametrosActual::CuentaSSocialTrabajador},
    {1, "CTAIRP", &TParametrosActual::CuentaIRPF},
    {1, "CTADED", &TParametrosActual::CuentaOtrasDeducciones},
    {1, "CTAREM", &TParametrosActual::CuentaRemuneraciones},
    {1, "CTAANT", &TParametrosActual::CuentaAnticipos},
    {1, "CTASIN", &TParametrosActual::CuentaCuotaSindical},
    {1, "CTADIE", &TParametrosActual::CuentaExento},
    {1, "CTAPP", &TParametrosActual::CuentaPeriodificacionPagas},
    {1, "CTAPRD", &TParametrosActual::CuentaProrratasDebe},
    {1, "CTAPRH", &TParametrosActual::CuentaProrratasHaber},
    {1, "CTASED", &TParametrosActual::CuentaSSocialEmpresaDebe},
    {1, "CTASEH", &TParametrosActual::CuentaSSocialEmpresaHaber},
    {1, "RETREC", &TParametrosActual::CuentaRetenProfesionalesRec},
    {1, "RETEMI", &TParametrosActual::CuentaRetenProfesionalesEmi},
    {1, "RALEMI", &TParametrosActual::CuentaRetenAlquileresLocEmi},
    {1, "RALREC", &TParametrosActual::CuentaRetenAlquileresLocRec},
    {2, "ENT", &TParametrosActual::SaldoCuenta},
    {2, "MODREC", &TParametrosActual::TipoEmpresa},
    {2, "DIGAUX", &TParametrosActual::FechaConstitucion},
    {2, "PERCON", &TParametrosActual::RutaFacturasReto, TLecturaParametro::Ruta},
    {2, "FAX", &TParametrosActual::FicheroBalancePersonalizado},
    {2, "CIFEMP", &TParametrosActual::FicheroPyGPersonalizado},
    {3, "NOMEMP", &TParametrosActual::RutaImportacionImagenes, TLecturaParametro::Ruta},
    {3, "PERCON", &TParametrosActual::RutaGestionDocumental, TLecturaParametro::Ruta},
    {12, "SOPIV1", &TParametrosActual::Digitalizacion},
    {12, "SOPIV2", &TParametrosActual::AplicarProrrata},
    {12, "SOPIV3", &TParametrosActual::Deposito},
    {12, "SOPIV4", &TParametrosActual::Sociedades},
    {12, "PERCON", &TParametrosActual::CaracteristicasSociedades},
    {13, "SOPIV1", &TParametrosActual::Presupuestaria},
    {13, "SOPIV2", &TParametrosActual::Librosdel90},
    {13, "SOPIV3", &TParametrosActual::DevolucionMensual},
    {13, "SOPIV4", &TParametrosActual::ChequeoFactura, TLecturaParametro::SinMarca},
    {13, "DIG", &TParametrosActual::FormaAdministracion},
    {14, "DIG", &TParametrosActual::TipoBdNOM, TLecturaParametro::SiHay},
    {14, "TIPIVA", &TParametrosActual::TipoBdREC, TLecturaParametro::SiHay},
    {14, "SOPIV1", &TParametrosActual::CuentaProrrata},
    {14, "SOPIV2", &TParametrosActual::CuentaPago111},
    {14, "SOPIV3", &TParametrosActual::PlantillaCertificacion},
    {15, "UNIGES", &TParametrosActual::DiscoDUVUVU, TLecturaParametro::Unidad},
    {15, "DOMEMP", &TParametrosActual::DiscoDEVADA, TLecturaParametro::Unidad},
    {15, "CONDOB", &TParametrosActual::BDDEVADA, TLecturaParametro::SiHay},
    {15, "CODADM", &TParametrosActual::TipoBdSOC, TLecturaParametro::SiHay},
    {15, "POSEMP", &TParametrosActual::EmpresaREC},
    {15, "TIPIVA", &TParametrosActual::EmpresaSOC},
    {15, "DIGAUX", &TParametrosActual::TipoPlan},
    {15, "TRA", &TParametrosActual::ModalidadPagoAEAT},
    {15, "ENT", &TParametrosActual::TipoPresentacionAEAT},
    {15, "DIG", &TParametrosActual::TiempoEsperaAEAT},
    {15, "NOMEMP", &TParametrosActual::RutaFicherosAEAT, TLecturaParametro::Ruta},
    {16, "PERCON", &TParametrosActual::EMail},
    {16, "ENT", &TParametrosActual::FormatoLibros, TLecturaParametro::SiHay},
    {16, "CODADM", &TParametrosActual::DiasMaximoPago},
    {16, "NOMEMP", &TParametrosActual::RutaLibrosOficiales, TLecturaParametro::Ruta},
    {18, "TELEMP", &TParametrosActual::TelefonoContacto},
    {18, "PERCON", &TParametrosActual::EMailContacto},
    {18, "REPIV1", &TParametrosActual::SoloDepSoc},
    {18, "SOPIV1", &TParametrosActual::CuentaRetenModulos},
    {18, "SOPIV2", &TParametrosActual::CuentaRetenAlquileresNegRec},
    {18, "SOPIV3", &TParametrosActual::CuentaRetenAlquileresNegEmi},
    {18, "SOPRE1", &TParametrosActual::CuentaDividendosSocios},
    {20, "SOPIV1", &TParametrosActual::PermitirDescuadres, TLecturaParametro::SinMarca},
    {20, "SOPIV2", &TParametrosActual::FacturasporTotales},
    {20, "SOPIV3", &TParametrosActual::EnlaceNominas},
    {20, "SOPIV4", &TParametrosActual::EnlaceSociedades},
    {20, "REPIV1", &TParametrosActual::EnlaceFacturacion},
    {20, "REPIV2", &TParametrosActual::CriterioCaja},
    {20, "NOMEMP", &TParametrosActual::RutaRemesasPagos, TLecturaParametro::Ruta},
    {21, "SOPIV1", &TParametrosActual::NoAnaliticaTesoreria},
    {21, "SOPIV2", &TParametrosActual::NoModificarTesoreria},
    {22, "SOPIV1", &TParametrosActual::AnaliticaFactura, TLecturaParametro::SinMarca},
    {30, "SOPIV1", &TParametrosActual::LetrasEtiqueta},
    {30, "DIG", &TParametrosActual::Carta347, TLecturaParametro::SiHay},
    {31, "SOPIV1", &TParametrosActual::CuentaIndemnizacion},
    {31, "SOPIV2", &TParametrosActual::SerieRemesasVZKREC},
    {31, "SOPIV3", &TParametrosActual::NoContabilizaSuplidosVZKREC},
    {31, "SOPIV4", &TParametrosActual::SubCuentaSuplidosVZKREC},
    {35, "SOPIV1", &TParametrosActual::EmpresasDig},
    {35, "SOPIV2", &TParametrosActual::AsientosDig},
    {35, "SOPIV3", &TParametrosActual::EmitidasDig},
    {35, "SOPIV4", &TParametrosActual::RecibidasDig},
    {35, "REPIV1", &TParametrosActual::TesoreriaDig},
    {36, "SOPIV1", &TParametrosActual::EmpresasWeb},
    {36, "SOPIV2", &TParametrosActual::AsientosWeb},
    {36, "SOPIV3", &TParametrosActual::EmitidasWeb},
    {36, "SOPIV4", &TParametrosActual::RecibidasWeb},
    {36, "REPIV1", &TParametrosActual::TesoreriaWeb},
    {36, "REPIV2", &TParametrosActual::LiquidacionesWeb},
    {36, "REPIV3", &TParametrosActual::PortalWeb},
    {40, "EMP1", &TParametrosActual::MercantilReal},
    {40, "EMP2", &TParametrosActual::Tomo},
    {40, "EMP3", &TParametrosActual::Folio},
    {40, "SOPIV1", &TParametrosActual::Hoja},
};

void Asignar(QString& Campo, const TFilaDatos& f, const TColumnaParametro& c) {
  const QString valor = Texto(f, c.Columna);
  switch (c.Lectura) {
    case TLecturaParametro::SiHay:
      if (!valor.isEmpty()) Campo = valor;
      break;
    case TLecturaParametro::Ruta:
      Campo = AnadirBarraRuta(valor);
      break;
    case TLecturaParametro::Unidad:
      if (!valor.isEmpty()) Campo = Unidad(valor);
      break;
    case TLecturaParametro::Valor:
    case TLecturaParametro::SinMarca:
      Campo = valor;
      break;
  }
}

void Asignar(int& Campo, const TFilaDatos& f, const TColumnaParametro& c) {
  const int valor = Entero(f, c.Columna);
  if (c.Lectura != TLecturaParametro::SiHay || valor != 0) Campo = valor;
}

void Asignar(bool& Campo, const TFilaDatos& f, const TColumnaParametro& c) {
  const bool marca = Marca(f, c.Columna);
  Campo = c.Lectura == TLecturaParametro::SinMarca ? !marca : marca;
}

// Group 1: the identity, the address line, the payroll drive and the first
// linked companies, from the columns already read.
void CompletarGrupo1(TParametrosActual& p, const TFilaDatos& f) {
  // A natural person: a tax id beginning with a digit 1 to 9 or with "X".
  const QChar inicial = p.CIF.isEmpty() ? QChar() : p.CIF.at(0);
  if ((inicial >= QLatin1Char('1') && inicial <= QLatin1Char('9')) || inicial == QLatin1Char('X')) {
    p.ApellidoFisicas = ExtraerApellidos(p.Nombre);
    p.NombreFisicas = ExtraerNombre(p.Nombre);
  } else {
    p.ApellidoFisicas = p.Nombre;
    p.NombreFisicas = QStringLiteral(".");
  }
  // Street type, street and number always (each with its blank), the rest
  // only when given.
  QString direccion;
  if (!p.TipodeVia.isEmpty()) direccion += p.TipodeVia + QLatin1Char(' ');
  direccion += p.Domicilio + QLatin1Char(' ');
  direccion += p.NumeroVia + QLatin1Char(' ');
  for (const QString* parte : {&p.EscaleraVia, &p.PisoVia, &p.PuertaVia})
    if (!parte->isEmpty()) direccion += *parte + QLatin1Char(' ');
  p.Direccion = direccion;
  const QString uniges = Texto(f, "UNIGES");
  // A drive letter gets its colon; a folder is used as it is.
  if (!uniges.isEmpty()) p.DiscoVZKREC = Unidad(uniges);
  AplicarEmpresas(p, f, 1);
}

void CompletarGrupo2(TParametrosActual& p, const TFilaDatos& f) { AplicarEmpresas(p, f, 6); }

void CompletarGrupo3(TParametrosActual& p, const TFilaDatos& f) { AplicarEmpresas(p, f, 11); }

void CompletarGrupo12(TParametrosActual& p, const TFilaDatos&) {
  if (p.CaracteristicasSociedades.size() < 64)
    p.CaracteristicasSociedades = p.CaracteristicasSociedades.leftJustified(64, QLatin1Char(' '));
}

void CompletarGrupo14(TParametrosActual& p, const TFilaDatos& f) {
  // An engine-4 link carries two more parts in front of its database name.
  if (p.TipoBdNOM == 4) {
    p.BDDUVUVU = Texto(f, "RES115") + kSeparador + p.BDDUVUVU;
    p.BDDUVUVU = Texto(f, "EFEPAG") + kSeparador + p.BDDUVUVU;
  }
  if (p.TipoBdREC == 4) {
    p.BDVZKREC = Texto(f, "REPIV4") + kSeparador + p.BDVZKREC;
    p.BDVZKREC = Texto(f, "REPIV3") + kSeparador + p.BDVZKREC;
  }
}

void CompletarGrupo16(TParametrosActual& p, const TFilaDatos& f) {
  // Stored values 5 and above stand for 4 and above.
  if (p.FormatoLibros > 4) --p.FormatoLibros;
  if (p.TipoBdSOC == 4) {
    p.BDDEVADA = Texto(f, "REPIV2") + kSeparador + p.BDDEVADA;
    p.BDDEVADA = Texto(f, "REPIV1") + kSeparador + p.BDDEVADA;
  }
}

// What a group derives once its columns are read.
struct TCompletarGrupo {
  int Grupo;
  void (*Completar)(TParametrosActual&, const TFilaDatos&);
};

const TCompletarGrupo kCompletarGrupos[] = {
    {1, CompletarGrupo1},   {2, CompletarGrupo2},   {3, CompletarGrupo3},
    {12, CompletarGrupo12}, {14, CompletarGrupo14}, {16, CompletarGrupo16},
};

void AplicarGrupo(TParametrosActual& p, int grupo, const TFilaDatos& f) {
  for (const TColumnaParametro& c : kColumnasParametros)
    if (c.Grupo == grupo) std::visit([&](auto campo) { Asignar(p.*campo, f, c); }, c.Campo);
  for (const TCompletarGrupo& g : kCompletarGrupos)
    if (g.Grupo == grupo) g.Completar(p, f);
}

}  // namespace

void IniciarParametrosActual() {
  TParametrosActual& p = ParametrosActual();
  const int empresaActual = p.EmpresaActual;
  p.Reiniciar();
  p.EmpresaActual = empresaActual;
  if (const TAplicacion* aplicacion = ObtenerAplicacion()) {
    p.DiscoDUVUVU = p.DiscoDEVADA = p.DiscoVZKREC = aplicacion->DiscoDatos;
    p.BDDUVUVU = p.BDDEVADA = p.BDVZKREC = aplicacion->BDatos;
    p.TipoBdNOM = p.TipoBdSOC = p.TipoBdREC = aplicacion->TipoBD;
    p.RutaImportacionesPendientes = aplicacion->RutaDatos;
  }
}

bool AplicarFilasParametros(const QList<TFilaDatos>& Filas) {
  TParametrosActual& p = ParametrosActual();
  bool hayGrupo1 = false;
  for (const TFilaDatos& fila : Filas) {
    const int grupo = Entero(fila, "COD");
    if (grupo == 1) hayGrupo1 = true;
    AplicarGrupo(p, grupo, DesprotegerFilaParametros(fila));
  }
  const int t = p.TipoEmpresa;
  p.EsSociedad = t == 1 || t == 2 || t == 3 || t == 6;
  return hayGrupo1;
}

void AplicarCargosEmpresa(const QList<TFilaDatos>& Filas) {
  TParametrosActual& p = ParametrosActual();
  int hueco = 0;
  for (const TFilaDatos& f : Filas) {
    if (Marca(f, "SECRE")) {
      p.NombreSecretario = Texto(f, "NOMCOM");
      p.NIFSecretario = Texto(f, "NIF");
    }
    if (Marca(f, "REP")) {
      // A fourth and later representative take the third place.
      if (hueco < 3) ++hueco;
      p.NombreRepresentante[hueco] = Texto(f, "NOMCOM");
      p.NIFRepresentante[hueco] = Texto(f, "NIF");
      p.NotariaRepresentante[hueco] = Texto(f, "NOTAR");
      p.PoderRepresentante[hueco] = Entero(f, "POD");
    }
  }
}

void AplicarActividadEmpresa(const TFilaDatos& Fila) {
  TParametrosActual& p = ParametrosActual();
  p.TipoActividad = Entero(Fila, "TIP");
  p.NombreActividad = Texto(Fila, "NOM");
  p.CNAEActividad = EnteroATexto(Entero(Fila, "CNAE"), 4);
  p.CNAE93Actividad = EnteroATexto(Entero(Fila, "CNAE93"), 4);
  p.EpigrafeActividad = Texto(Fila, "EPI");
}

void AplicarPeriodosDefecto(const QList<TFilaDatos>& Filas) {
  TParametrosActual& p = ParametrosActual();
  const int ano = FechaHoy() / 10000;
  const int unoEnero = (ano - 1) * 10000 + 101;
  for (const TFilaDatos& f : Filas) {
    const int inicio = Entero(f, "INI");
    const int final = Entero(f, "FIN");
    // The highest code unless one is marked; the last marked one read (the
    // lowest code) wins.
    if (Marca(f, "DEF") || p.PeriodoDefecto.isEmpty()) {
      p.AnoDefecto = inicio / 10000;
      p.PeriodoDefecto = Texto(f, "COD");
      p.InicioDefecto = inicio;
      p.FinalDefecto = final;
    }
    if (inicio <= unoEnero && unoEnero <= final) p.PeriodoAnterior = Texto(f, "COD");
  }
  const TAplicacion* aplicacion = ObtenerAplicacion();
  if (aplicacion && (aplicacion->Aplicacion == QLatin1String("VEROVA") ||
                     aplicacion->AplicacionReal == QLatin1String("VZKCUE")))
    p.PeriodoDefecto = p.PeriodoAnterior;
}

void AplicarConfiguracionEscaner() {
  const TAplicacion* aplicacion = ObtenerAplicacion();
  if (!aplicacion) return;
  TParametrosActual& p = ParametrosActual();
  const QString programa = aplicacion->Aplicacion;
  auto leer = [&programa](const char* sufijo) {
    QString valor;
    LeerConfiguracionActual(QStringLiteral("CONFIG"), programa + QLatin1String(sufijo), valor);
    return valor;
  };
  p.NombreEscaner = leer("_NOMBRE_ESCANER");
  p.NumeroEscaner = static_cast<int>(TextoAEntero(leer("_ESCANER")));
  p.VentanaConfigEscaner = leer("_VENTANA_ESCANER") == QLatin1String("*");
  const QString ruta = leer("_RUTA_IMPORTACION_DOCUMENTOS").trimmed();
  if (!ruta.isEmpty()) p.RutaImportacionImagenes = ruta;
}

void CompletarParametrosEmpresa() {
  CargarEmpresaActual();
  const TParametrosActual& p = ParametrosActual();
  ParametrosCon& c = ParametrosConActual();
  c.CuentaRetenModulos = p.CuentaRetenModulos;
  c.CuentaRetenAlquileresNegEmi = p.CuentaRetenAlquileresNegEmi;
  c.CuentaRetenAlquileresNegRec = p.CuentaRetenAlquileresNegRec;
  c.CuentaRetenProfesionalesEmi = p.CuentaRetenProfesionalesEmi;
  c.CuentaRetenProfesionalesRec = p.CuentaRetenProfesionalesRec;
  c.CuentaRetenAlquileresLocEmi = p.CuentaRetenAlquileresLocEmi;
  c.CuentaRetenAlquileresLocRec = p.CuentaRetenAlquileresLocRec;
  if (TAplicacion* aplicacion = ObtenerAplicacion()) aplicacion->EMailEnvioDefecto = p.EMail;
}

namespace {

// A company file that the program's field catalogue does not define has no
// table in the company. Without a loaded catalogue every file counts.
bool FueraDelCatalogo(int Fichero) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || !a->CDSCampos || !a->CDSCampos->Active() || Fichero < 1 || Fichero > 500) return false;
  return ColumnasCatalogo(a->CDSCampos, Fichero).isEmpty();
}

// Every row of the query, read through the in-memory dataset it opens.
QList<TFilaDatos> FilasDeConsulta(int Fichero, const QString& Orden, const QString& Campos, int Opciones,
                                  const TCadenaFiltro& Filtro) {
  QList<TFilaDatos> filas;
  const TConsultaAbierta abierta(AbrirConsulta(Fichero, Orden, Campos, Opciones, Filtro));
  TClientDataSet* consulta = abierta.get();
  if (!consulta) return filas;
  QStringList columnas;
  for (const TField* campo : consulta->Fields()) columnas << campo->FieldName();
  for (consulta->First(); !consulta->Eof(); consulta->Next()) {
    TFilaDatos fila;
    for (const QString& columna : columnas) {
      QVariant valor;
      LeerCampoConsulta(consulta, columna, valor);
      fila.insert(columna.toUpper(), valor);
    }
    filas.append(fila);
  }
  return filas;
}
}  // namespace

QList<TFilaDatos> LeerFilasFicheroCampos(int Fichero, const QString& Orden, const QString& Campos, int Opciones,
                                         const TCadenaFiltro& Filtro) {
  QList<TFilaDatos> filas;
  if (FueraDelCatalogo(Fichero)) return filas;
  TResultadoSQL r;
  if (!LeerConsultaDirecta(Fichero, Orden, Campos, Opciones, Filtro, r))
    return FilasDeConsulta(Fichero, Orden, Campos, Opciones, Filtro);
  for (const QVariantList& valores : r.Filas) {
    TFilaDatos fila;
    for (int i = 0; i < r.Columnas.size() && i < valores.size(); ++i) fila.insert(r.Columnas.at(i), valores.at(i));
    filas.append(fila);
  }
  return filas;
}

QList<TFilaDatos> LeerFilasFichero(int Fichero, const QString& Orden, int Opciones,
                                   const TCadenaFiltro& Filtro) {
  if (FueraDelCatalogo(Fichero)) return {};
  return FilasDeConsulta(Fichero, Orden, QStringLiteral("*"), Opciones, Filtro);
}

namespace {

bool EsContabilidad() {
  const TAplicacion* a = ObtenerAplicacion();
  return a && a->Aplicacion == QLatin1String("DUVURO");
}

}  // namespace

bool LeerParametrosEmpresa() {
  IniciarParametrosActual();
  TParametrosActual& p = ParametrosActual();

  const bool hayGrupo1 = AplicarFilasParametros(LeerFilasFichero(12, QStringLiteral("COD"), 0, "COD<500"_sql));
  if (p.MercantilReal != 0) {
    // List 5 of table 919 holds the companies registers, keyed (5, code):
    // the list number is the first key, as the deposit dialog's look-up reads it.
    const QList<TFilaDatos> registro =
        LeerFilasFichero(919, QString(), 0, {Igual(QStringLiteral("TIP"), 5), Igual(QStringLiteral("COD"), p.MercantilReal)});
    if (!registro.isEmpty()) {
      p.RegistroMercantil = EnteroATexto(Entero(registro.first(), "PRO"), 5);
      p.NombreRegistro = Texto(registro.first(), "NOM");
    }
  }

  if (EsContabilidad()) {
    AplicarCargosEmpresa(LeerFilasFichero(33, QStringLiteral("COD,NUM"), 0, Igual(QStringLiteral("COD"), 1)));
    QList<TFilaTipoIVA> tipos;
    for (const TFilaDatos& f : LeerFilasFichero(428, QStringLiteral("TIP,COD"), 0, TCadenaFiltro()))
      tipos.append(FilaTipoIVADeDatos(f));
    CargarTablasIVA(tipos);
  }

  AplicarConfiguracionEscaner();

  const QList<TFilaDatos> actividad = LeerFilasFichero(49, QStringLiteral("COD"), 0, TCadenaFiltro());
  if (!actividad.isEmpty()) AplicarActividadEmpresa(actividad.first());

  AplicarPeriodosDefecto(LeerFilasFichero(20, QStringLiteral("COD"), 1, TCadenaFiltro()));

  CompletarParametrosEmpresa();
  return hayGrupo1;
}

bool ExisteImpuestoGrabado(const QString& Ejercicio) {
  // The year is bound as a text value, never spliced into the condition.
  return !LeerFilasFichero(140, QString(), 0, Igual(QStringLiteral("ANO"), Ejercicio)).isEmpty();
}
