#include "app/Fichero.h"

namespace {
// A kind read from a type code outside 1 to 16: out of the sixteen, so its
// storage type is 0 and the readers skip it when binding.
constexpr int kTipoFueraDeRango = -1;
}  // namespace

int TipoDatoDeCampo(TiposDeCampos Tipo) {
  switch (Tipo) {
    case tcTexto:
    case tcContrasena:
    case tcDni:
      return tdTexto;
    case tcEntero:
    case tcFecha:
    case tcOpciones:
    case tcHora:
    case tcAnoMes:
    case tcMesDia:
      return tdEntero;
    case tcNumero:
    case tcEnteroLargo:
    case tcImporte:
    case tcNumeroCorto:
      return tdReal;
    case tcBooleano:
      return tdBooleano;
    case tcMemo:
      return tdMemo;
    case tcBlob:
      return tdBlob;
  }
  return tdNinguno;
}

void TFichero::AnadirCampo(const QString& nombre, const QString& descripcion, int indiceTipoCampo,
                           bool clave, int Tamano, int posicion) {
  const int ordinal = (indiceTipoCampo >= 1 && indiceTipoCampo <= 16) ? indiceTipoCampo - 1
                                                                       : kTipoFueraDeRango;
  AnadirCampo(nombre, descripcion, static_cast<TiposDeCampos>(ordinal), clave, Tamano, posicion);
}

void TFichero::AnadirCampo(const QString& nombre, const QString& descripcion,
                           TiposDeCampos tipoCampo, bool clave, int Tamano, int posicion) {
  TCampo campo;
  campo.Posicion = posicion;
  campo.Nombre = nombre;
  campo.Descripcion = descripcion;
  campo.TipoCampo = tipoCampo;
  campo.TipoDato = TipoDatoDeCampo(tipoCampo);
  campo.EsClave = clave;
  campo.Tamano = Tamano;
  Campos.append(campo);
}

int TFichero::IndicePorNombre(const QString& nombre) const {
  int encontrado = -1;
  for (int i = 0; i < Campos.size(); ++i) {
    if (Campos.at(i).Nombre == nombre) encontrado = i;
  }
  return encontrado;
}

TCampo TFichero::GetCampo(const QString& nombre) const {
  const int i = IndicePorNombre(nombre);
  return i < 0 ? TCampo() : Campos.at(i);
}

TCampo TFichero::GetCampo(int indice) const {
  if (indice < 1 || indice > NumeroCampos()) return TCampo();
  return Campos.at(indice - 1);
}

TCampo TFichero::SetValor(const QString& nombre, const QVariant& valor) {
  const int i = IndicePorNombre(nombre);
  return i < 0 ? TCampo() : SetValor(i + 1, valor);
}

TCampo TFichero::SetValor(int indice, const QVariant& valor) {
  if (indice < 1 || indice > NumeroCampos()) return TCampo();
  Campos[indice - 1].Valor = valor;
  return Campos.at(indice - 1);
}

QStringList TFichero::Claves() const {
  QStringList claves;
  for (const TCampo& campo : Campos) {
    if (campo.EsClave) claves.append(campo.Nombre);
  }
  return claves;
}

bool TFichero::EsClave(const QString& nombreCampo) const {
  for (const TCampo& campo : Campos) {
    if (campo.EsClave && campo.Nombre == nombreCampo) return true;
  }
  return false;
}
