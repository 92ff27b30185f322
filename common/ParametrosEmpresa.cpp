#include "common/ParametrosEmpresa.h"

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
