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

void Grupo1(TParametrosActual& p, const TFilaDatos& f) {
  p.CIF = Texto(f, "CIFEMP");
  p.Nombre = Texto(f, "NOMEMP");
  // A natural person: a tax id beginning with a digit 1 to 9 or with "X".
  const QChar inicial = p.CIF.isEmpty() ? QChar() : p.CIF.at(0);
  if ((inicial >= QLatin1Char('1') && inicial <= QLatin1Char('9')) || inicial == QLatin1Char('X')) {
    p.ApellidoFisicas = ExtraerApellidos(p.Nombre);
    p.NombreFisicas = ExtraerNombre(p.Nombre);
  } else {
    p.ApellidoFisicas = p.Nombre;
    p.NombreFisicas = QStringLiteral(".");
  }
  p.TipodeVia = Texto(f, "VIAEMP");
  p.Domicilio = Texto(f, "DOMEMP");
  p.NumeroVia = Texto(f, "NUMEMP");
  p.EscaleraVia = Texto(f, "ESCEMP");
  p.PisoVia = Texto(f, "PISEMP");
  p.PuertaVia = Texto(f, "PUEEMP");
  // Street type, street and number always (each with its blank), the rest
  // only when given.
  QString direccion;
  if (!p.TipodeVia.isEmpty()) direccion += p.TipodeVia + QLatin1Char(' ');
  direccion += p.Domicilio + QLatin1Char(' ');
  direccion += p.NumeroVia + QLatin1Char(' ');
  for (const QString* parte : {&p.EscaleraVia, &p.PisoVia, &p.PuertaVia})
    if (!parte->isEmpty()) direccion += *parte + QLatin1Char(' ');
  p.Direccion = direccion;
  p.CodigoPostal = Entero(f, "POSEMP");
  p.Poblacion = Texto(f, "POBEMP");
  p.Provincia = Texto(f, "PROEMP");
  p.PersonaContacto = Texto(f, "PERCON");
  p.Telefono = Texto(f, "TELEMP");
  p.Fax = Texto(f, "FAX");
  p.CCC = Texto(f, "CCC");
  p.DigitosPlan = Entero(f, "DIG");
  p.DigitosAuxiliar = Entero(f, "DIGAUX");
  const QString uniges = Texto(f, "UNIGES");
  if (!uniges.isEmpty()) p.DiscoVZKREC = uniges + QLatin1Char(':');
  if (!Texto(f, "BDGES").isEmpty()) p.BDVZKREC = Texto(f, "BDGES");
  if (!Texto(f, "BDNOM").isEmpty()) p.BDDUVUVU = Texto(f, "BDNOM");
  AplicarEmpresas(p, f, 1);
  p.RegimenFiscal = Entero(f, "TIPREG");
  p.Justificante = Marca(f, "JUS");
  p.Analitica = Marca(f, "EXP");
  p.Vencimientos = Marca(f, "VEN");
  p.AccesoaB = Marca(f, "DOB");
  p.LibrosOficiales = Entero(f, "LIBOFI");
  p.ContrasenaDoble = Texto(f, "CONDOB");
  p.SerieAutomatica = Texto(f, "SERAUT");
  p.SerieNomina = Texto(f, "SERNOM");
  p.ModelosMensuales = Marca(f, "MODMEN");
  p.DesgloseRetencion = Marca(f, "ASIRET");
  p.CodigoAdministracion = Entero(f, "CODADM");
  p.CuentaCaja = Texto(f, "CTACAJ");
  p.CuentaPago115 = Texto(f, "RES115");
  p.CuentaIVAAcreedor = Texto(f, "IVAACR");
  p.CuentaIVADeudor = Texto(f, "IVADEU");
  p.HojaAdicionalAEAT = Marca(f, "HOJADI");
  p.CuentaSueldosySalarios = Texto(f, "CTASS");
  p.CuentaSSocialTrabajador = Texto(f, "CTASSH");
  p.CuentaIRPF = Texto(f, "CTAIRP");
  p.CuentaOtrasDeducciones = Texto(f, "CTADED");
  p.CuentaRemuneraciones = Texto(f, "CTAREM");
  p.CuentaAnticipos = Texto(f, "CTAANT");
  p.CuentaCuotaSindical = Texto(f, "CTASIN");
  p.CuentaExento = Texto(f, "CTADIE");
  p.CuentaPeriodificacionPagas = Texto(f, "CTAPP");
  p.CuentaProrratasDebe = Texto(f, "CTAPRD");
  p.CuentaProrratasHaber = Texto(f, "CTAPRH");
  p.CuentaSSocialEmpresaDebe = Texto(f, "CTASED");
  p.CuentaSSocialEmpresaHaber = Texto(f, "CTASEH");
  p.CuentaRetenProfesionalesRec = Texto(f, "RETREC");
  p.CuentaRetenProfesionalesEmi = Texto(f, "RETEMI");
  p.CuentaRetenAlquileresLocEmi = Texto(f, "RALEMI");
  p.CuentaRetenAlquileresLocRec = Texto(f, "RALREC");
}

void Grupo14(TParametrosActual& p, const TFilaDatos& f) {
  if (Entero(f, "DIG") != 0) p.TipoBdNOM = Entero(f, "DIG");
  if (Entero(f, "TIPIVA") != 0) p.TipoBdREC = Entero(f, "TIPIVA");
  // An engine-4 link carries two more parts in front of its database name.
  if (p.TipoBdNOM == 4) {
    p.BDDUVUVU = Texto(f, "RES115") + kSeparador + p.BDDUVUVU;
    p.BDDUVUVU = Texto(f, "EFEPAG") + kSeparador + p.BDDUVUVU;
  }
  if (p.TipoBdREC == 4) {
    p.BDVZKREC = Texto(f, "REPIV4") + kSeparador + p.BDVZKREC;
    p.BDVZKREC = Texto(f, "REPIV3") + kSeparador + p.BDVZKREC;
  }
  p.CuentaProrrata = Texto(f, "SOPIV1");
  p.CuentaPago111 = Texto(f, "SOPIV2");
  p.PlantillaCertificacion = Texto(f, "SOPIV3");
}

void Grupo15(TParametrosActual& p, const TFilaDatos& f) {
  if (!Texto(f, "UNIGES").isEmpty()) p.DiscoDUVUVU = Unidad(Texto(f, "UNIGES"));
  if (!Texto(f, "DOMEMP").isEmpty()) p.DiscoDEVADA = Unidad(Texto(f, "DOMEMP"));
  if (!Texto(f, "CONDOB").isEmpty()) p.BDDEVADA = Texto(f, "CONDOB");
  if (Entero(f, "CODADM") != 0) p.TipoBdSOC = Entero(f, "CODADM");
  p.EmpresaREC = Entero(f, "POSEMP");
  p.EmpresaSOC = Entero(f, "TIPIVA");
  p.TipoPlan = Entero(f, "DIGAUX");
  p.ModalidadPagoAEAT = Entero(f, "TRA");
  p.TipoPresentacionAEAT = Entero(f, "ENT");
  p.TiempoEsperaAEAT = Entero(f, "DIG");
  p.RutaFicherosAEAT = AnadirBarraRuta(Texto(f, "NOMEMP"));
}

void Grupo16(TParametrosActual& p, const TFilaDatos& f) {
  p.EMail = Texto(f, "PERCON");
  if (Entero(f, "ENT") != 0) p.FormatoLibros = Entero(f, "ENT");
  // Stored values 5 and above stand for 4 and above.
  if (p.FormatoLibros > 4) --p.FormatoLibros;
  p.DiasMaximoPago = Entero(f, "CODADM");
  p.RutaLibrosOficiales = AnadirBarraRuta(Texto(f, "NOMEMP"));
  if (p.TipoBdSOC == 4) {
    p.BDDEVADA = Texto(f, "REPIV2") + kSeparador + p.BDDEVADA;
    p.BDDEVADA = Texto(f, "REPIV1") + kSeparador + p.BDDEVADA;
  }
}

void AplicarGrupo(TParametrosActual& p, int grupo, const TFilaDatos& f) {
  switch (grupo) {
    case 1:
      Grupo1(p, f);
      break;
    case 2:
      AplicarEmpresas(p, f, 6);
      p.SaldoCuenta = Entero(f, "ENT");
      p.TipoEmpresa = Entero(f, "MODREC");
      p.FechaConstitucion = Entero(f, "DIGAUX");
      p.RutaFacturasReto = AnadirBarraRuta(Texto(f, "PERCON"));
      p.FicheroBalancePersonalizado = Texto(f, "FAX");
      p.FicheroPyGPersonalizado = Texto(f, "CIFEMP");
      break;
    case 3:
      AplicarEmpresas(p, f, 11);
      p.RutaImportacionImagenes = AnadirBarraRuta(Texto(f, "NOMEMP"));
      p.RutaGestionDocumental = AnadirBarraRuta(Texto(f, "PERCON"));
      break;
    case 12:
      p.Digitalizacion = Marca(f, "SOPIV1");
      p.AplicarProrrata = Marca(f, "SOPIV2");
      p.Deposito = Marca(f, "SOPIV3");
      p.Sociedades = Marca(f, "SOPIV4");
      p.CaracteristicasSociedades = Texto(f, "PERCON");
      if (p.CaracteristicasSociedades.size() < 64)
        p.CaracteristicasSociedades = p.CaracteristicasSociedades.leftJustified(64, QLatin1Char(' '));
      break;
    case 13:
      p.Presupuestaria = Marca(f, "SOPIV1");
      p.Librosdel90 = Marca(f, "SOPIV2");
      p.DevolucionMensual = Marca(f, "SOPIV3");
      p.ChequeoFactura = !Marca(f, "SOPIV4");
      p.FormaAdministracion = Entero(f, "DIG");
      break;
    case 14:
      Grupo14(p, f);
      break;
    case 15:
      Grupo15(p, f);
      break;
    case 16:
      Grupo16(p, f);
      break;
    case 18:
      p.TelefonoContacto = Texto(f, "TELEMP");
      p.EMailContacto = Texto(f, "PERCON");
      p.SoloDepSoc = Marca(f, "REPIV1");
      p.CuentaRetenModulos = Texto(f, "SOPIV1");
      p.CuentaRetenAlquileresNegRec = Texto(f, "SOPIV2");
      p.CuentaRetenAlquileresNegEmi = Texto(f, "SOPIV3");
      p.CuentaDividendosSocios = Texto(f, "SOPRE1");
      break;
    case 20:
      p.PermitirDescuadres = !Marca(f, "SOPIV1");
      p.FacturasporTotales = Marca(f, "SOPIV2");
      p.EnlaceNominas = Marca(f, "SOPIV3");
      p.EnlaceSociedades = Marca(f, "SOPIV4");
      p.EnlaceFacturacion = Marca(f, "REPIV1");
      p.CriterioCaja = Marca(f, "REPIV2");
      p.RutaRemesasPagos = AnadirBarraRuta(Texto(f, "NOMEMP"));
      break;
    case 21:
      p.NoAnaliticaTesoreria = Marca(f, "SOPIV1");
      p.NoModificarTesoreria = Marca(f, "SOPIV2");
      break;
    case 22:
      p.AnaliticaFactura = !Marca(f, "SOPIV1");
      break;
    case 30:
      p.LetrasEtiqueta = Texto(f, "SOPIV1");
      if (Entero(f, "DIG") != 0) p.Carta347 = Entero(f, "DIG");
      break;
    case 31:
      p.CuentaIndemnizacion = Texto(f, "SOPIV1");
      p.SerieRemesasVZKREC = Texto(f, "SOPIV2");
      p.NoContabilizaSuplidosVZKREC = Texto(f, "SOPIV3");
      p.SubCuentaSuplidosVZKREC = Texto(f, "SOPIV4");
      break;
    case 35:
      p.EmpresasDig = Marca(f, "SOPIV1");
      p.AsientosDig = Marca(f, "SOPIV2");
      p.EmitidasDig = Marca(f, "SOPIV3");
      p.RecibidasDig = Marca(f, "SOPIV4");
      p.TesoreriaDig = Marca(f, "REPIV1");
      break;
    case 36:
      p.EmpresasWeb = Marca(f, "SOPIV1");
      p.AsientosWeb = Marca(f, "SOPIV2");
      p.EmitidasWeb = Marca(f, "SOPIV3");
      p.RecibidasWeb = Marca(f, "SOPIV4");
      p.TesoreriaWeb = Marca(f, "REPIV1");
      p.LiquidacionesWeb = Marca(f, "REPIV2");
      p.PortalWeb = Marca(f, "REPIV3");
      break;
    case 40:
      p.MercantilReal = Entero(f, "EMP1");
      p.Tomo = Entero(f, "EMP2");
      p.Folio = Entero(f, "EMP3");
      p.Hoja = Texto(f, "SOPIV1");
      break;
    default:
      break;
  }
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
    const QList<TFilaDatos> registro =
        LeerFilasFichero(919, QString(), 0, {Igual(QStringLiteral("TIP"), p.MercantilReal), Igual(QStringLiteral("COD"), 5)});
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
