/*
 * Holds the value of each box of a return and converts whatever is written to the form that box's
 * kind keeps. The named readers and writers look up the box's position in the design, and the
 * values sit at the same positions. Every write after construction ends in PonerValorEn, which
 * converts, drops a write that changes nothing, stores, and only then tells AlCambiar.
 */
#include "corptax/data/CasillasImpuesto.h"

#include <cmath>

#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/NormalizacionCampos.h"
#include "data/Importes.h"

bool TipoTexto200(TTipoEntrada200 Tipo) {
  return Tipo == TTipoEntrada200::Texto || Tipo == TTipoEntrada200::Contrasena || Tipo == TTipoEntrada200::NIF;
}

bool TipoEntero200(TTipoEntrada200 Tipo) {
  switch (Tipo) {
    case TTipoEntrada200::Entero:
    case TTipoEntrada200::Fecha:
    case TTipoEntrada200::Hora:
    case TTipoEntrada200::AnoMes:
    case TTipoEntrada200::MesDia: return true;
    default: return false;
  }
}

double ImporteDeTexto200(const QString& Texto) {
  const QString t = Texto.trimmed();
  if (t.isEmpty()) return 0;
  try {
    return TextoAImporte(t);
  } catch (const ErrorConversion&) {
    return 0;  // a mark or a text shows no amount
  }
}

// Keeps a pointer to the design, not a copy, so the design must outlive the store. The first
// values go straight into the list, without AlCambiar, and already have the type Convertido would
// give them.
TCasillasImpuesto::TCasillasImpuesto(const TDiseno200& Diseno) : diseno(&Diseno) {
  valores.reserve(Diseno.Casillas.size());
  for (const TDefinicionCasilla200& d : Diseno.Casillas)
    valores << (d.Clase == TClaseCasilla200::Etiqueta ? QVariant(d.TextoFijo) : Vacio(d));
}

QVariant TCasillasImpuesto::Vacio(const TDefinicionCasilla200& d) const {
  if (d.Clase == TClaseCasilla200::Etiqueta || d.Clase == TClaseCasilla200::Marca) return QString();
  if (d.Clase == TClaseCasilla200::Opciones || TipoEntero200(d.Tipo)) return qlonglong(0);
  if (TipoTexto200(d.Tipo)) return QString();
  return 0.0;
}

QVariant TCasillasImpuesto::Convertido(const TDefinicionCasilla200& d, const QVariant& v) const {
  if (d.Clase == TClaseCasilla200::Etiqueta) return v.toString();
  if (d.Clase == TClaseCasilla200::Marca) return v.toString() == QLatin1String("*") ? QStringLiteral("*") : QString();
  const bool texto = v.typeId() == QMetaType::QString;
  if (d.Clase == TClaseCasilla200::Opciones || TipoEntero200(d.Tipo))
    return texto ? qlonglong(TextoAEntero(v.toString())) : qlonglong(std::llround(v.toDouble()));
  if (TipoTexto200(d.Tipo)) return v.isNull() ? QString() : v.toString();
  if (!texto) return v.isNull() ? 0.0 : v.toDouble();
  return d.Tipo == TTipoEntrada200::Importe ? ImporteDeTexto200(v.toString()) : TextoAReal(v.toString());
}

double TCasillasImpuesto::Importe(const QString& Nombre) const {
  const int i = diseno->Indice(Nombre);
  if (i < 0) return 0;
  const TDefinicionCasilla200& d = diseno->Casillas[i];
  if (d.Clase == TClaseCasilla200::Etiqueta || (d.Clase == TClaseCasilla200::Entrada && TipoTexto200(d.Tipo)))
    return ImporteDeTexto200(valores[i].toString());
  if (d.Clase == TClaseCasilla200::Marca) return 0;
  return valores[i].toDouble();
}

void TCasillasImpuesto::PonerImporte(const QString& Nombre, double Importe, bool Miles) {
  const int i = diseno->Indice(Nombre);
  if (i < 0) return;
  const TDefinicionCasilla200& d = diseno->Casillas[i];
  if (d.Clase == TClaseCasilla200::Etiqueta || TipoTexto200(d.Tipo))
    PonerValorEn(i, ImporteATexto(Miles, RedondearImporte(Importe)));
  else
    PonerValorEn(i, Importe);
}

QString TCasillasImpuesto::Texto(const QString& Nombre) const {
  const int i = diseno->Indice(Nombre);
  if (i < 0) return QString();
  const TDefinicionCasilla200& d = diseno->Casillas[i];
  const QVariant& v = valores[i];
  if (v.typeId() == QMetaType::QString) return v.toString();
  // Here a 0 amount or integer gives the empty text, whereas Valor gives the 0 itself.
  if (d.Tipo == TTipoEntrada200::Importe) return v.toDouble() == 0 ? QString() : ImporteATexto(true, v.toDouble());
  return v.toDouble() == 0 ? QString() : v.toString();
}

void TCasillasImpuesto::PonerTexto(const QString& Nombre, const QString& Texto) {
  const int i = diseno->Indice(Nombre);
  if (i >= 0) PonerValorEn(i, Texto);
}

QVariant TCasillasImpuesto::Valor(const QString& Nombre) const {
  const int i = diseno->Indice(Nombre);
  return i < 0 ? QVariant() : valores[i];
}

void TCasillasImpuesto::PonerValor(const QString& Nombre, const QVariant& Valor) {
  const int i = diseno->Indice(Nombre);
  if (i >= 0) PonerValorEn(i, Valor);
}

bool TCasillasImpuesto::Marcada(const QString& Nombre) const {
  const int i = diseno->Indice(Nombre);
  if (i < 0) return false;
  const QString t = valores[i].toString();
  return diseno->Casillas[i].Clase == TClaseCasilla200::Etiqueta ? t == QLatin1String("X") : t == QLatin1String("*");
}

void TCasillasImpuesto::Marcar(const QString& Nombre, bool Marca) {
  const int i = diseno->Indice(Nombre);
  if (i < 0) return;
  const bool etiqueta = diseno->Casillas[i].Clase == TClaseCasilla200::Etiqueta;
  PonerValorEn(i, Marca ? (etiqueta ? QStringLiteral("X") : QStringLiteral("*")) : QString());
}

void TCasillasImpuesto::PonerValorEn(int Indice, const QVariant& Valor, bool Avisar) {
  const QVariant v = Convertido(diseno->Casillas[Indice], Valor);
  // The comparison comes after the conversion, so the text "5" written to an integer box holding 5
  // changes nothing and tells nobody. That also ends the echo when a listener writes the same
  // value back.
  if (v == valores[Indice]) return;
  valores[Indice] = v;
  // The value is stored first, so a listener that reads the box, or writes others from here, works
  // on the new value.
  if (Avisar && AlCambiar) AlCambiar(Indice);
}

bool TCasillasImpuesto::VaciaEn(int Indice) const {
  const QVariant& v = valores[Indice];
  if (v.typeId() == QMetaType::QString) return v.toString().isEmpty();
  return v.toDouble() == 0;
}

void TCasillasImpuesto::Limpiar(bool SoloEtiquetas) {
  // Boxes are reset one by one through PonerValorEn, so AlCambiar runs for each that changes,
  // while the later boxes still hold their old values.
  for (int i = 0; i < valores.size(); ++i) {
    const TDefinicionCasilla200& d = diseno->Casillas[i];
    if (d.Clase == TClaseCasilla200::Etiqueta)
      PonerValorEn(i, d.TextoFijo);
    else if (!SoloEtiquetas)
      PonerValorEn(i, Vacio(d));
  }
}
