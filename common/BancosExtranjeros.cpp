#include "common/BancosExtranjeros.h"

#include "common/Mensajes.h"

// IBAN lengths from the IBAN registry kept under ISO 13616 (SWIFT, "IBAN
// Registry", release of 2014 and later, column "IBAN length").
const QList<TBanco>& TablaBancosExtranjeros() {
  static const QList<TBanco> paises = {
      {QStringLiteral("AL"), QStringLiteral("Albania"), 28},
      {QStringLiteral("AD"), QStringLiteral("Andorra"), 24},
      {QStringLiteral("AT"), QStringLiteral("Austria"), 20},
      {QStringLiteral("BE"), QStringLiteral("Belgica"), 16},
      {QStringLiteral("BA"), QStringLiteral("Bosnia Herzegovina"), 20},
      {QStringLiteral("BG"), QStringLiteral("Bulgaria"), 22},
      {QStringLiteral("HR"), QStringLiteral("Croacia"), 21},
      {QStringLiteral("CY"), QStringLiteral("Chipre"), 28},
      {QStringLiteral("CZ"), QStringLiteral("Republica Checa"), 24},
      {QStringLiteral("DK"), QStringLiteral("Dinamarca"), 18},
      {QStringLiteral("EE"), QStringLiteral("Estonia"), 20},
      {QStringLiteral("FO"), QStringLiteral("Islas Feroe"), 18},
      {QStringLiteral("FI"), QStringLiteral("Finlandia"), 18},
      {QStringLiteral("FR"), QStringLiteral("Francia"), 27},
      {QStringLiteral("GE"), QStringLiteral("Georgia"), 22},
      {QStringLiteral("DE"), QStringLiteral("Alemania"), 22},
      {QStringLiteral("GI"), QStringLiteral("Gibraltar"), 23},
      {QStringLiteral("GR"), QStringLiteral("Grecia"), 27},
      {QStringLiteral("GL"), QStringLiteral("Groenlandia"), 18},
      {QStringLiteral("HU"), QStringLiteral("Hungria"), 28},
      {QStringLiteral("IS"), QStringLiteral("Islandia"), 26},
      {QStringLiteral("IE"), QStringLiteral("Irlanda"), 22},
      {QStringLiteral("IL"), QStringLiteral("Israel"), 23},
      {QStringLiteral("IT"), QStringLiteral("Italia"), 27},
      {QStringLiteral("KZ"), QStringLiteral("Kazajstan"), 20},
      {QStringLiteral("KW"), QStringLiteral("Kuwait"), 30},
      {QStringLiteral("LV"), QStringLiteral("Letonia"), 21},
      {QStringLiteral("LB"), QStringLiteral("Líbano"), 28},
      {QStringLiteral("LI"), QStringLiteral("Liechtenstein"), 21},
      {QStringLiteral("LT"), QStringLiteral("Lituania"), 20},
      {QStringLiteral("LU"), QStringLiteral("Luxemburgo"), 20},
      {QStringLiteral("MK"), QStringLiteral("Macedonia"), 19},
      {QStringLiteral("MT"), QStringLiteral("Malta"), 31},
      {QStringLiteral("MR"), QStringLiteral("Mauritania"), 27},
      {QStringLiteral("MU"), QStringLiteral("Mauricio"), 30},
      {QStringLiteral("MC"), QStringLiteral("Monaco"), 27},
      {QStringLiteral("ME"), QStringLiteral("Montenegro"), 22},
      {QStringLiteral("NL"), QStringLiteral("Holanda"), 18},
      {QStringLiteral("NO"), QStringLiteral("Noruega"), 15},
      {QStringLiteral("PL"), QStringLiteral("Polonia"), 28},
      {QStringLiteral("PT"), QStringLiteral("Portugal"), 25},
      {QStringLiteral("RO"), QStringLiteral("Rumania"), 24},
      {QStringLiteral("SM"), QStringLiteral("San Marino"), 27},
      {QStringLiteral("SA"), QStringLiteral("Arabia Saudi"), 24},
      {QStringLiteral("RS"), QStringLiteral("Serbia"), 22},
      {QStringLiteral("SK"), QStringLiteral("República Eslovaca"), 24},
      {QStringLiteral("SI"), QStringLiteral("Eslovenia"), 19},
      {QStringLiteral("ES"), QStringLiteral("España"), 24},
      {QStringLiteral("SE"), QStringLiteral("Suecia"), 24},
      {QStringLiteral("CH"), QStringLiteral("Suiza"), 21},
      {QStringLiteral("TN"), QStringLiteral("Tunez"), 24},
      {QStringLiteral("TR"), QStringLiteral("Turquia"), 26},
      {QStringLiteral("GB"), QStringLiteral("Reino Unido"), 22},
  };
  return paises;
}

const TBanco* BancoExtranjero(const QString& Texto) {
  const QString codigo = Texto.left(2);
  for (const TBanco& p : TablaBancosExtranjeros())
    if (p.CodigoPais == codigo) return &p;
  return nullptr;
}

bool ValidarIBANExtrajero(const QString& Texto, QString& TextoSalida) {
  TextoSalida.clear();
  const TBanco* pais = BancoExtranjero(Texto);
  if (!pais) return false;
  if (Texto.size() != pais->Longitud) {
    MensajeAviso(QStringLiteral("Formato de IBAN incorrecto (") + QString::number(pais->Longitud) +
                 QStringLiteral(" caracteres)"));
    return false;
  }
  TextoSalida = QStringLiteral("IBAN de ") + pais->NomPais;
  return true;
}
