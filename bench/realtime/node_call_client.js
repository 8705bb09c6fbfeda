'use strict'
// A plain Node WAMP client beside the game's: N sequential calls of "test.add" on the router at
// URL, each sent as soon as the previous answer arrives. Prints "MEDIAN_US <median> MIN_US <min>".
// Usage: node node_call_client.js URL N   (autobahn from the router's packages)
const path = require('path')
const autobahn = require(path.join(__dirname, '../../framework/connection/tests/wamp/node_modules/autobahn'))

const url = process.argv[2]
const count = Number(process.argv[3] || 200)
const connection = new autobahn.Connection({ url, realm: 'realm1', max_retries: 0 })
connection.onopen = async (session) => {
  const times = []
  for (let i = 0; i < count; ++i) {
    const start = process.hrtime.bigint()
    await session.call('test.add', [i, 1])
    times.push(Number(process.hrtime.bigint() - start) / 1000)
  }
  times.sort((a, b) => a - b)
  console.log(`MEDIAN_US ${times[Math.floor(times.length / 2)].toFixed(1)} MIN_US ${times[0].toFixed(1)}`)
  connection.close()
  process.exit(0)
}
connection.onclose = (reason) => {
  console.log(`CLOSED ${reason}`)
  process.exit(1)
}
connection.open()
setTimeout(() => process.exit(2), 60 * 1000)
