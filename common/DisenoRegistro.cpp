#include "common/DisenoRegistro.h"

#include <cmath>

#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/NormalizacionCampos.h"

namespace {

QString noCabe(const TDiseno& diseno, const TCampoDiseno& campo) {
  return QStringLiteral("El campo %1 del registro %2 no cabe en sus %3 posiciones")
      .arg(campo.Contenido, diseno.Nombre)
      .arg(campo.Ancho);
}

QString noSeEscribe(const TDiseno& diseno, const TCampoDiseno& campo) {
  return QStringLiteral("El campo %1 del registro %2 tiene caracteres que no se pueden escribir en el fichero")
      .arg(campo.Contenido, diseno.Nombre);
}

// A name that would lose letters, or come out blank, is never written
// silently: the letters that have no place in the kind, even as plain
// letters, are named.
QString pierdeLetras(const TDiseno& diseno, const TCampoDiseno& campo, const QString& letras) {
  return QStringLiteral("El campo %1 del registro %2 tiene letras que no se pueden escribir en el fichero: %3")
      .arg(campo.Contenido, diseno.Nombre, letras);
}

QString quedaEnBlanco(const TDiseno& diseno, const TCampoDiseno& campo) {
  return QStringLiteral("El campo %1 del registro %2 queda en blanco: sus caracteres no se pueden escribir en el "
                        "fichero")
      .arg(campo.Contenido, diseno.Nombre);
}

// The refusal of a text field whose name would lose letters or come out
// blank; empty when it has none.
QString rechazoTexto(const TDiseno& diseno, const TCampoDiseno& campo, const TValorCampo& valor) {
  if (campo.Forma != TFormaCampo::Texto || valor.EnBlanco) return QString();
  const QString letras = LetrasSinCabida(valor.Texto, campo.Tipo);
  if (!letras.isEmpty()) return pierdeLetras(diseno, campo, letras);
  if (QuedaEnBlanco(valor.Texto, campo.Tipo)) return quedaEnBlanco(diseno, campo);
  return QString();
}

// The field's text; empty with Cabe false when the value does not fit.
QString textoCampo(const TCampoDiseno& campo, const TValorCampo& valor, bool& cabe) {
  cabe = true;
  if (valor.EnBlanco) return Espacios(campo.Ancho);
  const double numero = valor.Numero;
  const bool numerico = campo.Forma != TFormaCampo::Texto && campo.Forma != TFormaCampo::Blancos &&
                        campo.Forma != TFormaCampo::Literal && campo.Forma != TFormaCampo::Marca;
  if (numerico && !(std::fabs(numero) < kLimiteImportes)) {
    cabe = false;
    return QString();
  }
  QString texto;
  switch (campo.Forma) {
    case TFormaCampo::Texto:
      texto = NormalizarTexto(valor.Texto, campo.Tipo, campo.Ancho);
      break;
    case TFormaCampo::Entero: {
      const qint64 entero = std::llround(numero);
      if (entero < 0) {
        cabe = false;
        return QString();
      }
      texto = QString::number(entero);
      if (texto.size() > campo.Ancho) {
        cabe = false;
        return QString();
      }
      texto = EnteroATexto(entero, campo.Ancho);
      break;
    }
    case TFormaCampo::Importe:
      texto = NormalizarImporte(campo.Ancho - campo.Decimales, campo.Decimales, QLatin1Char('N'), numero);
      break;
    case TFormaCampo::ImporteSigno:
      texto = NormalizarImporteSigno(campo.Ancho - campo.Decimales, campo.Decimales, campo.Signo,
                                     QLatin1Char('N'), numero);
      break;
    case TFormaCampo::Porcentaje: {
      const TPartesImporte partes = DescomponerImporte(numero);
      if (Redondear(2, numero) < 0 || partes.Entero > 999) {
        cabe = false;
        return QString();
      }
      texto = EnteroATexto(partes.Entero, 3) + EnteroATexto(partes.Centimos, 2);
      break;
    }
    case TFormaCampo::Decimales:
      if (numero < 0) {
        cabe = false;
        return QString();
      }
      texto = NormalizarImporteDecimales(campo.Ancho - campo.Decimales, campo.Decimales, numero);
      if (QString::number(static_cast<qint64>(std::trunc(numero))).size() > campo.Ancho - campo.Decimales) {
        cabe = false;
        return QString();
      }
      break;
    case TFormaCampo::Blancos:
      texto = Espacios(campo.Ancho);
      break;
    case TFormaCampo::Literal:
      texto = campo.Literal;
      break;
    case TFormaCampo::Marca:
      texto = valor.Texto;
      break;
    case TFormaCampo::FechaFirma: {
      const TPartesFecha partes = DescomponerFecha(static_cast<int>(std::llround(numero)));
      texto = EnteroATexto(partes.Dia, 2) + NormalizarTexto(NombreMes(partes.Mes, true), 6, 10) +
              EnteroATexto(partes.Ano, 4);
      break;
    }
    case TFormaCampo::FechaDMA: {
      const TPartesFecha partes = DescomponerFecha(static_cast<int>(std::llround(numero)));
      texto = EnteroATexto(partes.Dia, 2) + EnteroATexto(partes.Mes, 2) + EnteroATexto(partes.Ano, 4);
      break;
    }
  }
  if (texto.size() != campo.Ancho) cabe = false;
  return texto;
}

TCampoDiseno campo(int posicion, int ancho, TFormaCampo forma, const QString& contenido, TLectorCampo valor) {
  TCampoDiseno c;
  c.Posicion = posicion;
  c.Ancho = ancho;
  c.Forma = forma;
  c.Contenido = contenido;
  c.Valor = std::move(valor);
  return c;
}

}  // namespace

const TCampoDiseno* TDiseno::CampoEnPosicion(int Posicion) const {
  for (const TCampoDiseno& c : Campos) {
    if (Posicion >= c.Posicion && Posicion < c.Posicion + c.Ancho) return &c;
  }
  return nullptr;
}

QString ConstruirLinea(const TDiseno& Diseno, const void* Registro, QStringList& Rechazos) {
  QString linea;
  linea.reserve(Diseno.Longitud);
  for (const TCampoDiseno& c : Diseno.Campos) {
    const TValorCampo valor = c.Valor ? c.Valor(Registro) : TValorCampo();
    bool cabe = true;
    QString texto = textoCampo(c, valor, cabe);
    if (!cabe) {
      Rechazos.append(noCabe(Diseno, c));
      texto = Espacios(c.Ancho);
    } else if (const QString rechazo = rechazoTexto(Diseno, c, valor); !rechazo.isEmpty()) {
      Rechazos.append(rechazo);
    } else {
      int perdidos = 0;
      CodificarTexto(texto, Diseno.Pagina, &perdidos);
      if (perdidos > 0) {
        Rechazos.append(noSeEscribe(Diseno, c));
        texto = Espacios(c.Ancho);
      }
    }
    linea += texto;
  }
  return linea;
}

QStringList ComprobarDiseno(const TDiseno& Diseno) {
  QStringList faltas;
  int siguiente = 1;
  for (const TCampoDiseno& c : Diseno.Campos) {
    if (c.Posicion != siguiente) {
      faltas.append(QStringLiteral("%1: el campo %2 empieza en %3 y no en %4")
                        .arg(Diseno.Nombre, c.Contenido)
                        .arg(c.Posicion)
                        .arg(siguiente));
    }
    if (c.Ancho <= 0) faltas.append(QStringLiteral("%1: el campo %2 no tiene ancho").arg(Diseno.Nombre, c.Contenido));
    if (c.Forma == TFormaCampo::Literal && c.Literal.size() != c.Ancho) {
      faltas.append(QStringLiteral("%1: el literal %2 no mide %3").arg(Diseno.Nombre, c.Literal).arg(c.Ancho));
    }
    siguiente = c.Posicion + c.Ancho;
  }
  if (siguiente - 1 != Diseno.Longitud) {
    faltas.append(QStringLiteral("%1: los campos llegan a %2 y el registro mide %3")
                      .arg(Diseno.Nombre)
                      .arg(siguiente - 1)
                      .arg(Diseno.Longitud));
  }
  for (const auto& [posicion, etiqueta] : Diseno.Etiquetas) {
    bool hallada = false;
    for (const TCampoDiseno& c : Diseno.Campos) {
      if (c.Posicion == posicion && c.Forma == TFormaCampo::Literal && c.Literal == etiqueta) hallada = true;
    }
    if (!hallada) {
      faltas.append(QStringLiteral("%1: la etiqueta %2 no está en %3").arg(Diseno.Nombre, etiqueta).arg(posicion));
    }
  }
  return faltas;
}

TCampoDiseno CampoTexto(int Posicion, int Ancho, const QString& Contenido, int Tipo, TLectorCampo Valor) {
  TCampoDiseno c = campo(Posicion, Ancho, TFormaCampo::Texto, Contenido, std::move(Valor));
  c.Tipo = Tipo;
  return c;
}

TCampoDiseno CampoEntero(int Posicion, int Ancho, const QString& Contenido, TLectorCampo Valor) {
  return campo(Posicion, Ancho, TFormaCampo::Entero, Contenido, std::move(Valor));
}

TCampoDiseno CampoImporte(int Posicion, int Enteros, int Decimales, const QString& Contenido,
                    TLectorCampo Valor) {
  TCampoDiseno c = campo(Posicion, Enteros + Decimales, TFormaCampo::Importe, Contenido, std::move(Valor));
  c.Decimales = Decimales;
  return c;
}

TCampoDiseno CampoImporteSigno(int Posicion, int Enteros, int Decimales, QChar Signo,
                         const QString& Contenido, TLectorCampo Valor) {
  TCampoDiseno c = campo(Posicion, Enteros + Decimales, TFormaCampo::ImporteSigno, Contenido, std::move(Valor));
  c.Decimales = Decimales;
  c.Signo = Signo;
  return c;
}

TCampoDiseno CampoPorcentaje(int Posicion, const QString& Contenido, TLectorCampo Valor) {
  return campo(Posicion, 5, TFormaCampo::Porcentaje, Contenido, std::move(Valor));
}

TCampoDiseno CampoDecimales(int Posicion, int Enteros, int Decimales, const QString& Contenido,
                      TLectorCampo Valor) {
  TCampoDiseno c = campo(Posicion, Enteros + Decimales, TFormaCampo::Decimales, Contenido, std::move(Valor));
  c.Decimales = Decimales;
  return c;
}

TCampoDiseno CampoBlancos(int Posicion, int Ancho) {
  return campo(Posicion, Ancho, TFormaCampo::Blancos, QStringLiteral("blancos"), {});
}

TCampoDiseno CampoLiteral(int Posicion, const QString& Literal) {
  TCampoDiseno c = campo(Posicion, static_cast<int>(Literal.size()), TFormaCampo::Literal, Literal, {});
  c.Literal = Literal;
  return c;
}

TCampoDiseno CampoMarca(int Posicion, int Ancho, const QString& Contenido, TLectorCampo Valor) {
  return campo(Posicion, Ancho, TFormaCampo::Marca, Contenido, std::move(Valor));
}

TCampoDiseno CampoFechaFirma(int Posicion, const QString& Contenido, TLectorCampo Valor) {
  return campo(Posicion, 16, TFormaCampo::FechaFirma, Contenido, std::move(Valor));
}

TCampoDiseno CampoFechaDMA(int Posicion, const QString& Contenido, TLectorCampo Valor) {
  return campo(Posicion, 8, TFormaCampo::FechaDMA, Contenido, std::move(Valor));
}

int AnadirCampo(std::vector<TCampoDiseno>& Campos, TCampoDiseno Campo) {
  const int siguiente = Campo.Posicion + Campo.Ancho;
  Campos.push_back(std::move(Campo));
  return siguiente;
}
