#include "recordbar/NIFPostal.h"

#include <QPointer>

#include "accounting/ClientesProveedores.h"
#include "common/CodigosIdentificacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"

namespace {

QString TextoCampo(const TEntrada* Campo) { return Campo ? Campo->Text().trimmed() : QString(); }

void Poner(TEntrada* Campo, const QString& Valor) {
  if (Campo) Campo->setText(Valor);
}

}  // namespace

void ConectarNIFPostal(const TCamposNIFPostal& Campos) {
  if (Campos.Postal) Campos.Postal->OnSalidaconCambio = [Campos](QObject*) { RellenarPoblacionPostal(Campos); };
  if (Campos.Poblacion) Campos.Poblacion->OnSalidaconCambio = [Campos](QObject*) { GrabarPoblacionPostal(Campos); };
}

TDatosPostal RellenarPoblacionPostal(const TCamposNIFPostal& Campos) {
  if (!Campos.Postal) return {};
  TDatosPostal d = DatosCodigoPostal(Campos.Postal->Ve());
  if (Campos.Mayusculas) {
    d.Poblacion = d.Poblacion.toUpper();
    d.Provincia = d.Provincia.toUpper();
  }
  Poner(Campos.Poblacion, d.Poblacion);
  Poner(Campos.Provincia, d.Provincia);
  return d;
}

void GrabarPoblacionPostal(const TCamposNIFPostal& Campos) {
  if (!Campos.Postal || !Campos.Poblacion) return;
  // Municipality 0 keeps the one stored for the postcode.
  GrabarCodigoPostal(Campos.Postal->Ve(), 0, TextoCampo(Campos.Poblacion));
}

bool AceptarNIFRepetido(const TCamposNIFPostal& Campos, int Fichero, const QString& Propia) {
  const QString nif = TextoCampo(Campos.NIF);
  if (nif.isEmpty()) return true;
  const QString otra = SubcuentaConNIF(Fichero, nif, Propia);
  if (otra.isEmpty()) return true;
  // The answer may close the screen, and the tax id with it.
  QPointer<TEntrada> campo(Campos.NIF);
  const bool sigue = Confirmar(QStringLiteral("El N.I.F. ya está introducido en la subcuenta ") + otra,
                               QStringLiteral("¿Desea confirmar la introducción?"), true);
  if (!campo) return false;
  if (sigue) return true;
  campo->setText(QString());
  campo->Foco();
  return false;
}

bool RellenarDesdeRegistroNIF(const TCamposNIFPostal& Campos) {
  const QString nif = TextoCampo(Campos.NIF);
  TDatosRegistroNIF d;
  if (nif.isEmpty() || !LeerDatosNIF(nif, d)) return false;
  Poner(Campos.NombreFiscal, d.NombreFiscal);
  Poner(Campos.NombreComercial, d.NombreComercial);
  Poner(Campos.Domicilio, d.Direccion);
  if (Campos.Postal) Campos.Postal->setValor(d.Postal);
  Poner(Campos.Poblacion, d.Poblacion);
  Poner(Campos.Provincia, d.Provincia);
  Poner(Campos.Telefono, d.Telefono);
  if (Campos.Pais) Campos.Pais->setText(d.Pais);
  return true;
}

void GrabarRegistroNIF(const TCamposNIFPostal& Campos) {
  GrabarDatosNIF(TextoCampo(Campos.NIF), TextoCampo(Campos.NombreFiscal), TextoCampo(Campos.NombreComercial),
                 TextoCampo(Campos.Domicilio), Campos.Postal ? Campos.Postal->Ve() : 0, TextoCampo(Campos.Poblacion),
                 TextoCampo(Campos.Provincia), TextoCampo(Campos.Telefono), Campos.Pais ? Campos.Pais->Text().trimmed() : QString());
}

bool ComprobarNombrePersonaFisica(const TCamposNIFPostal& Campos, const QString& Detalle) {
  if (!Campos.NombreFiscal || !EsPersonaFisica(TextoCampo(Campos.NIF)) ||
      Campos.NombreFiscal->Text().contains(QLatin1Char(',')))
    return true;
  QPointer<TEntrada> nombre(Campos.NombreFiscal);
  MensajeAviso(QStringLiteral("Formato de nombre incorrecto"), Detalle);
  if (!nombre) return false;
  nombre->setText(QString());
  nombre->Foco();
  return false;
}
